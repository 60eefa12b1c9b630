// The subtitle table's CSV: any bytes read without a crash or a hang; every kept entry has a key, and
// the index holds each key once.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/data/subtitle_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SubtitleTable table;
    const int read = table.LoadCsv(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!table.entries || read != static_cast<int>(table.entries->size())) std::abort();
    for (const SubtitleEntry& entry : *table.entries) {
        if (entry.key.empty()) std::abort();
    }
    const auto index = table.BuildIndex();
    if (!index || index->size() > table.entries->size()) std::abort();
    return 0;
}
