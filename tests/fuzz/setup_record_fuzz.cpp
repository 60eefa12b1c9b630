// The host's player-setup record (message 1), taken by a player record and by both network game
// managers: whatever its bytes, nothing is read outside the message or the texts it points to, and
// the resulting record stays usable (slot count, names, bonuses, dealing, its own versus payload).
// Input: [flags][size][512 record bytes][texts, separated by NUL bytes]. The pointer fields never
// come from the input: flag bits 0 to 3 point the name, the effect text, the second effect text and
// the nine skill names at the input's texts in that order (null when clear); bit 4 cuts the message
// to twice the size byte.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "versus/network_game_manager_local.h"
#include "versus/network_game_manager_network.h"
#include "versus/player_battle_info.h"

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

uint64_t pointerTo(const std::string& text) {
    return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(text.c_str()));
}

// The dealt deck holds the same skills, the ones after the first id 0 in place.
void checkDeal(const PlayerBattleInfo& info, const SkillDeck& dealt) {
    const int count = dealtSkillCount(info.skills);
    std::vector<int32_t> before, after;
    for (int i = 0; i < count; ++i) {
        before.push_back(info.skills[i].id);
        after.push_back(dealt[i].id);
    }
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    check(before == after);
    for (int i = count; i < PlayerBattleInfo::kSkillCount; ++i) check(dealt[i].id == info.skills[i].id);
}

void checkRecord(PlayerBattleInfo& info) {
    check(info.skillSlotCount >= PlayerBattleInfo::kMinSkillSlots);
    check(info.skillSlotCount <= PlayerBattleInfo::kMaxSkillSlots);
    check(info.name.size() <= PlayerBattleInfo::kMaxNameLength);
    for (const SkillInfo& skill : info.skills) check(skill.name[SkillInfo::kNameSize - 1] == '\0');
    for (const auto& pair : info.recordStats) check(std::isfinite(pair.flat) && std::isfinite(pair.percent));

    checkDeal(info, info.dealDeck(info.randomSeed));
    for (const SkillInfo& skill : info.deckForFighter())
        check(skill.id == 0 || !skill.hasCategory() || skill.cost >= 1);

    // The record's own payload: refused, or applied to a fresh record that then sends the same bytes.
    const PlayerSetupLayout::VersusPayload sent = info.buildPacket(1, 2);
    PlayerBattleInfo peer;
    if (peer.applyPacket(&sent, sizeof(sent)) == PlayerBattleInfo::PacketResult::Applied) {
        const PlayerSetupLayout::VersusPayload again = peer.buildPacket(1, 2);
        check(std::memcmp(&sent, &again, sizeof(sent)) == 0);
    }
    checkDeal(info, info.dealForRound());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const uint8_t flags = data[0];
    const size_t cutSize = static_cast<size_t>(data[1]) * 2;
    data += 2;
    size -= 2;

    PlayerSetupLayout::SetupRecord record{};
    const size_t recordBytes = std::min(size, sizeof(record));
    std::memcpy(&record, data, recordBytes);

    // Texts: the rest of the input split at NUL bytes, each in a buffer of its own.
    std::vector<std::string> texts;
    for (size_t pos = recordBytes; pos < size;) {
        const uint8_t* end = static_cast<const uint8_t*>(std::memchr(data + pos, 0, size - pos));
        const size_t length = end != nullptr ? static_cast<size_t>(end - (data + pos)) : size - pos;
        texts.emplace_back(reinterpret_cast<const char*>(data + pos), length);
        pos += length + 1;
    }
    texts.resize(12);
    record.name = (flags & 1) ? pointerTo(texts[0]) : 0;
    record.effectText = (flags & 2) ? pointerTo(texts[1]) : 0;
    record.secondEffectText = (flags & 4) ? pointerTo(texts[2]) : 0;
    for (int i = 0; i < PlayerSetupLayout::kSkillCount; ++i) {
        record.skills[i].name = (flags & 8) ? pointerTo(texts[3 + i]) : 0;
    }

    // An exact-size copy of the message, so a read past it is caught.
    const size_t messageSize = (flags & 16) ? std::min(cutSize, sizeof(record)) : sizeof(record);
    const std::vector<uint8_t> message(reinterpret_cast<const uint8_t*>(&record),
                                       reinterpret_cast<const uint8_t*>(&record) + messageSize);
    const uint8_t* payload = message.empty() ? nullptr : message.data();

    const std::optional<PlayerSetupRecord> setup = PlayerSetupRecord::fromPayload(payload, message.size());
    check(setup.has_value() == (messageSize == sizeof(record)));
    if (setup) {
        PlayerBattleInfo info;
        info.applySetup(*setup);
        checkRecord(info);
    }

    NetworkGameManagerLocal local;
    local.onSetPlayer(payload, static_cast<uint32_t>(message.size()));
    check(setup || (!local.GetLocalPlayerInfo() && !local.GetRemotePlayerInfo()));
    for (const auto& player : {local.GetLocalPlayerInfo(), local.GetRemotePlayerInfo()}) {
        if (player) checkRecord(*player);
    }
    NetworkGameManagerNetwork network;
    network.onSetPlayer(payload, static_cast<uint32_t>(message.size()));
    if (const auto player = network.GetLocalPlayerInfo()) checkRecord(*player);
    return 0;
}
