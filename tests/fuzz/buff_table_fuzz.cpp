// Buff tables of any text are refused or read: never a crash, and every entry that loads holds
// only values its fields can use (no float beyond range, the id it is filed under).
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

#include "fighter/buff_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // An exact-size copy without a terminator: the parser must keep to the length.
    std::shared_ptr<uint8_t[]> bytes(new uint8_t[size]);
    std::memcpy(bytes.get(), data, size);
    BuffTableResourceData table;
    if (!table.attach(std::move(bytes), size)) {
        if (!table.entries().empty()) __builtin_trap();
        return 0;
    }
    for (const auto& [id, entry] : table.entries()) {
        if (entry.id != id || table.find(id) != &entry) __builtin_trap();
        for (float value : {entry.effectValue, entry.occurRate, entry.effectFrames, entry.intervalFrames}) {
            if (!std::isfinite(value)) __builtin_trap();
        }
        volatile size_t length = entry.hitEvent.size() + entry.effectEvent.size();
        (void)length;
    }
    return 0;
}
