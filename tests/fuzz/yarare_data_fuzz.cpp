// Hit-reaction tables of any shape are refused or read whole: never a crash or a read or write
// outside the buffer. What attaches is walked end to end and its name index checked against it.
#include <cstdint>
#include <cstring>
#include <memory>

#include "fighter/yarare_data.h"

namespace {

// An exact-size copy, so that any access past the end is caught.
std::shared_ptr<uint8_t[]> copyOf(const uint8_t* data, size_t size) {
    std::shared_ptr<uint8_t[]> bytes(new uint8_t[size]);
    std::memcpy(bytes.get(), data, size);
    return bytes;
}

void touch(const char* text) {
    volatile size_t length = std::strlen(text);
    (void)length;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    PlayerYarareDataFileHandle file;
    if (!file.attach(copyOf(data, size), size)) {
        if (file.getData() || !file.records().empty()) __builtin_trap();
        return 0;
    }
    float angle = 0.0f;
    std::memcpy(&angle, data, size < sizeof angle ? size : sizeof angle);
    for (const PlayerYarareRecord& record : file.records()) {
        for (int d = 0; d < PlayerYarareRecord::kDirectionCount; ++d) {
            if (const char* motion = record.motion(d)) touch(motion);
        }
        const YarareDirection direction = record.selectDirection(angle);
        if (direction.index < 0 || direction.index >= PlayerYarareRecord::kDirectionCount) __builtin_trap();
        if (!record.name) continue;
        touch(record.name);
        // The first record of a name answers for it.
        const PlayerYarareRecord* found = file.find(record.name);
        if (!found || found->index > record.index || std::strcmp(found->name, record.name) != 0)
            __builtin_trap();
    }
    file.release();
    return 0;
}
