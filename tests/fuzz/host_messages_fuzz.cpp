// Host messages with arbitrary ids, sizes and payload bytes must never read outside their payload.
// Input: repeated records of [mode byte][id byte][size byte][size payload bytes].
#include <cstdint>
#include <cstring>
#include <vector>

#include "battle_core.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const int kModes[] = {1, 2, 3, 4, 5, 6};
    BattleCoreEngineCreate();
    size_t pos = 0;
    while (pos + 3 <= size) {
        int mode = kModes[data[pos] % 6];
        int id = data[pos + 1] % 20;
        size_t length = data[pos + 2];
        pos += 3;
        if (length > size - pos) length = size - pos;
        // An exact-size copy, so a handler that reads past the payload is caught.
        std::vector<uint8_t> payload(data + pos, data + pos + length);
        pos += length;
        BattleCoreEngineRequestMode(mode);
        BattleCoreEngineSendEvent(id, payload.empty() ? nullptr : payload.data(), static_cast<int>(length));
        BattleCoreEngineUpdate(0, 0, 1.0f / 60.0f);
    }
    BattleCoreEngineDestroy();
    return 0;
}
