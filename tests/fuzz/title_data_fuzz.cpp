// The local backend's title data: any three texts either load or fail with a TitleDataError naming the
// file; nothing else escapes. Input: catalog, stores and new-account texts separated by NUL bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/backend/title_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view parts[3];
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t end = i < 2 ? input.find('\0', start) : std::string_view::npos;
        parts[i] = input.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    try {
        const auto title = platform::backend::TitleData::Parse(parts[0], parts[1], parts[2]);
        // Everything a store or a grant names is in the catalog.
        for (const std::string& id : title.Grants().ItemIds) {
            if (!title.FindItem(title.DefaultCatalogVersion(), id)) std::abort();
        }
    } catch (const platform::backend::TitleDataError& e) {
        const std::string what = e.what();
        if (what.find(".json") == std::string::npos) std::abort();
    }
    return 0;
}
