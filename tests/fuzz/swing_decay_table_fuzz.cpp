// Swing decay tables of any shape: either every named entry is handed out with a name ending inside
// the data, or the table is refused before the first entry. Never a read outside the data.
#include <cstdint>
#include <cstring>
#include <vector>

#include "presentation/swing_decay_table.h"

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A copy of its own size, so that a read past the end is seen by the sanitizer.
    const std::vector<uint8_t> block(data, data + size);
    const uint8_t* begin = block.data();
    const uint8_t* end = begin + block.size();
    size_t calls = 0;
    const bool read =
        external_component::readSwingDecayTable(begin, block.size(), [&](const char* name, float) {
            const auto* at = reinterpret_cast<const uint8_t*>(name);
            check(at >= begin && at < end);
            check(std::memchr(at, 0, static_cast<size_t>(end - at)) != nullptr);
            ++calls;
        });
    if (!read) check(calls == 0);
    return 0;
}
