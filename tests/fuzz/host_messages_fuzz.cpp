// Host messages with arbitrary ids, sizes and payload bytes must never read outside their payload.
// Input: repeated records of [mode byte][id byte][size byte][size payload bytes]. One engine serves
// every input, in the mode the last switch left it: creating an engine or a mode costs far more than
// a message, so a mode byte switches only when its top bit is set (to mode 1 to 6 by its low bits).
#include <cstdint>
#include <cstring>
#include <vector>

#include "battle_core.h"

// Message 11 carries a pointer to the host's parameter text; the other messages carry plain bytes
// (message 1's pointers sit beyond the 255 bytes a record here can hold).
constexpr int kParameterMessage = 11;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const int kModes[] = {1, 2, 3, 4, 5, 6};
    constexpr uint8_t kSwitchBit = 0x80;
    BattleCoreEngineCreate();  // once: later calls find the engine
    size_t pos = 0;
    while (pos + 3 <= size) {
        const uint8_t modeByte = data[pos];
        int id = data[pos + 1] % 20;
        size_t length = data[pos + 2];
        pos += 3;
        if (length > size - pos) length = size - pos;
        // An exact-size copy, so a handler that reads past the payload is caught.
        std::vector<uint8_t> payload(data + pos, data + pos + length);
        pos += length;
        if (modeByte & kSwitchBit) BattleCoreEngineRequestMode(kModes[(modeByte & ~kSwitchBit) % 6]);
        if (id == kParameterMessage) {
            // The payload is the text; the message itself carries a pointer to it, as a host's would.
            uint8_t record[16] = {};
            const uint8_t* text = payload.data();
            const int32_t textLength = static_cast<int32_t>(length);
            std::memcpy(record, &text, sizeof text);
            std::memcpy(record + 8, &textLength, sizeof textLength);
            BattleCoreEngineSendEvent(id, record, sizeof record);
        } else {
            BattleCoreEngineSendEvent(id, payload.empty() ? nullptr : payload.data(), static_cast<int>(length));
        }
        BattleCoreEngineUpdate(0, 0, 1.0f / 60.0f);
    }
    return 0;
}
