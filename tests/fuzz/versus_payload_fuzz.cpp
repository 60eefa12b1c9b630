// A versus payload from the peer, applied to a filled player record: a refused payload leaves the
// record exactly as it was; an applied one is reproduced field by field (the attribute's low byte,
// the slot count clamped, skill names ending inside their field) and leaves a usable record.
// Input: the payload bytes, any length.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "versus/player_battle_info.h"

namespace {

using PlayerSetupLayout::VersusPayload;

void check(bool condition) {
    if (!condition) __builtin_trap();
}

// What an applied payload must send back: the payload as the record keeps it.
VersusPayload kept(VersusPayload payload) {
    payload.attribute = static_cast<int8_t>(payload.attribute & 0xFF);
    payload.skillSlotCount = std::clamp(payload.skillSlotCount, PlayerBattleInfo::kMinSkillSlots,
                                        PlayerBattleInfo::kMaxSkillSlots);
    for (PlayerSetupLayout::SkillRecord& skill : payload.skills) {
        std::memset(skill.padding9, 0, sizeof(skill.padding9));
        skill.padding35 = 0;
        skill.name[sizeof(skill.name) - 1] = '\0';
    }
    return payload;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PlayerBattleInfo info;
    info.characterId = 4;
    info.name = "kept";
    info.inputKind = PlayerBattleInfo::kInputVersusReceiver;
    info.skills[0] = SkillInfo(12, 1);
    const VersusPayload before = info.buildPacket(0, 0);

    // An exact-size copy, so a read past the payload is caught.
    const std::vector<uint8_t> bytes(data, data + size);
    const PlayerBattleInfo::PacketResult result =
        info.applyPacket(bytes.empty() ? nullptr : bytes.data(), size);
    check(info.name == "kept" && info.inputKind == PlayerBattleInfo::kInputVersusReceiver);

    if (result != PlayerBattleInfo::PacketResult::Applied) {
        const VersusPayload after = info.buildPacket(0, 0);
        check(std::memcmp(&before, &after, sizeof(before)) == 0);
        return 0;
    }
    check(size >= sizeof(VersusPayload));
    VersusPayload received;
    std::memcpy(&received, bytes.data(), sizeof(received));
    const VersusPayload expected = kept(received);
    const VersusPayload sent = info.buildPacket(received.stageId, received.stageSubId);
    check(std::memcmp(&expected, &sent, sizeof(sent)) == 0);
    check(PlayerBattleInfo::checkPacket(sent) == PlayerBattleInfo::PacketResult::Applied);

    for (const SkillDeck& deck : {info.deckForFighter(), info.dealForRound()}) {
        for (int i = dealtSkillCount(info.skills); i < PlayerBattleInfo::kSkillCount; ++i) {
            check(deck[i].id == info.skills[i].id);
        }
    }
    return 0;
}
