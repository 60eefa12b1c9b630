// The store item view's two text readers: a custom-data text into a dictionary of texts, and a catalog
// type code into a star count. Neither may throw; a dictionary has only entries of the text, and a star
// count is the code's decimal value or 0.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/ui/store/store_item_view.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const StoreItemView::Dictionary dictionary = StoreItemView::ParseDictionary(&text);
    for (const auto& [key, value] : dictionary) {
        if (key.size() + value.size() > size) std::abort();
        const std::string* found = StoreItemView::Lookup(dictionary, key);
        if (!found || *found != value) std::abort();
    }
    if (!StoreItemView::ParseDictionary(nullptr).empty()) std::abort();

    const std::size_t stars = StoreItemView::StarCount(text);
    long long expected = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), expected);
    const bool whole = error == std::errc() && end == text.data() + text.size() && expected > 0;
    if (stars != (whole ? static_cast<std::size_t>(expected) : 0u)) std::abort();
    return 0;
}
