// A running fight takes whatever the host sends between its frames: host messages 6, 7 and 11 to 17
// with any payload, key words for both sides, CPU switches and game-parameter text, frame by frame.
// Never a crash, a hang or a read outside a payload. The battle persists across inputs (see
// live_battle.h). Input: records of [op][...], one op per frame at most.
#include <cstdint>
#include <cstring>
#include <vector>

#include "battle_core.h"
#include "fuzz_bytes.h"
#include "live_battle.h"

namespace {

constexpr int kMessages[] = {6, 7, 11, 12, 13, 14, 15, 16, 17};
constexpr int kParameterMessage = 11;
// Frames one input may run: enough for a few exchanges, short enough to keep the target fast.
constexpr int kMaxFrames = 48;

void sendMessage(int id, const std::vector<uint8_t>& payload) {
    if (id == kParameterMessage) {
        // The message carries a pointer to the host's parameter text and its length.
        uint8_t record[16] = {};
        const uint8_t* text = payload.data();
        const int32_t length = static_cast<int32_t>(payload.size());
        std::memcpy(record, &text, sizeof text);
        std::memcpy(record + 8, &length, sizeof length);
        BattleCoreEngineSendEvent(id, record, sizeof record);
        return;
    }
    BattleCoreEngineSendEvent(id, payload.empty() ? nullptr : payload.data(),
                              static_cast<int>(payload.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    livefuzz::LiveBattle& battle = livefuzz::LiveBattle::instance();
    BattleRunner::Host& host = battle.host();
    livefuzz::FuzzBytes in(data, size);
    for (int frame = 0; frame < kMaxFrames && !in.empty(); ++frame) {
        if (!battle.ensureFighting()) break;
        const uint8_t op = in.u8();
        switch (op % 6) {
            case 0: {
                const int id = kMessages[in.u8() % std::size(kMessages)];
                sendMessage(id, in.take(in.u8()));
                break;
            }
            case 1:
                host.overrideKeys(0, in.u32());
                host.overrideKeys(1, in.u32());
                break;
            case 2: {
                const uint8_t b = in.u8();
                BattleCorePlayerSetCpuControl(b & 1, (b >> 1) & 1);
                break;
            }
            case 3: {
                const uint8_t b = in.u8();
                BattleCorePlayerChangeCpuAi(b & 1, static_cast<int8_t>(in.u8()),
                                            static_cast<int8_t>(in.u8()));
                break;
            }
            case 4:
                BattleCoreGameSetSpeed(static_cast<float>(in.u8()) / 64.0f);
                break;
            default:
                break;
        }
        battle.step();
    }
    host.overrideKeys(0, std::nullopt);
    host.overrideKeys(1, std::nullopt);
    BattleCoreGameSetSpeed(1.0f);
    return 0;
}
