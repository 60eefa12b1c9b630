// Term tables: any bytes load fresh and then merged into the existing table; after every load each
// row holds one entry per language, and every key answers a text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/framework/localization.h"
#include "platform/core/runtime.h"

namespace {

void CheckRows() {
    const std::size_t languages = Localization::get_Languages().size();
    for (const auto& [key, row] : Localization::get_Table()) {
        if (row.size() != languages) std::abort();
        if (!Localization::Get(key)) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static platform::Runtime runtime;  // preferences in memory
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Localization::Reset();
    Localization::LoadCsv("KEY,English,French\nPlay,Play,Jouer\nQuit,Quit,\n");
    Localization::LoadCsv(bytes, true);
    CheckRows();
    Localization::LoadCsv(bytes, false);
    CheckRows();
    // Half the input as a second table merged over the first.
    Localization::LoadCsv(bytes.substr(size / 2), true);
    CheckRows();
    return 0;
}
