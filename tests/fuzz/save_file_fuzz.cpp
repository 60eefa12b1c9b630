// The save file's decoder: any bytes either decode to a table that encodes and decodes to itself, or
// raise SaveFileError; nothing else escapes and no size from the input drives an allocation.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/framework/file_save_data_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    SaveDataTable table;
    try {
        table = FileSaveDataStore::Decode(bytes);
    } catch (const SaveFileError&) {
        return 0;
    }
    if (FileSaveDataStore::Decode(FileSaveDataStore::Encode(table)) != table) std::abort();
    return 0;
}
