// The text table reader: any bytes read to the end as CSV rows, and again as a dictionary, without a
// crash or a hang; every read moves forward, and dictionary entries carry a key and trimmed text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/framework/csv_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CsvReader rows(bytes);
    std::size_t before = rows.offset();
    while (rows.ReadCsvRow()) {
        if (rows.offset() <= before) std::abort();
        before = rows.offset();
    }
    CsvReader dictionary(bytes);
    for (const auto& [key, value] : dictionary.ReadDictionary()) {
        if (key.empty() || key.front() == ' ' || key.back() == ' ') std::abort();
    }
    return 0;
}
