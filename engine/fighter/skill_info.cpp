/*
 * Builds a skill from the host's setup record or the versus peer's record, packs it back into the
 * peer form, and prices and ranks it. Both builders start from the constructor and overwrite what
 * their source supplies. The cost change combines two pairs of the record stats, and the deck
 * count stops at the first id 0.
 */
#include "fighter/skill_info.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

// Record-stats pairs that modify costs: one per category 0 to 4, and one for every category.
constexpr int kCostPairOfCategory[] = {12, 9, 11, 10, 13};
constexpr int kCostPairOfEveryCategory = 14;

// Position in the ready order: none, 0, 4, 2, 3, 1.
constexpr int kRankOfCategory[] = {1, 5, 3, 4, 2};

// Toward zero, saturating; a NaN changes nothing.
int64_t truncateToInt64(float value) {
    // std::clamp passes a NaN through, and casting one to an integer is undefined.
    if (std::isnan(value)) return 0;
    // Well inside the int64 range, so adding an int32 cost to the result cannot overflow.
    constexpr float kLimit = 4.0e18f;
    return static_cast<int64_t>(std::clamp(value, -kLimit, kLimit));
}

void copyName(char (&to)[SkillInfo::kNameSize], const char* from) {
    std::memset(to, 0, sizeof(to));
    // Copies at most one byte less than the field holds, so the zeroed last byte ends the name.
    std::memcpy(to, from, strnlen(from, sizeof(to) - 1));
}

}  // namespace

SkillInfo::SkillInfo(int32_t skillId, uint8_t skillFlag) : id(skillId), flag(skillFlag) {
    if (id != 0) std::snprintf(name, sizeof(name), "skill_%d", static_cast<int>(id));
}

SkillInfo SkillInfo::fromHostRecord(const BattleCardSetupEntry& entry) {
    SkillInfo skill(entry.CardId, static_cast<uint8_t>(entry.CardValue));
    skill.cost = entry.CooldownFrames;
    skill.hostByteA = static_cast<uint8_t>(entry.Reserved20);
    skill.hostByteB = static_cast<uint8_t>(entry.Rarity);
    skill.category = static_cast<uint8_t>(entry.CardType);
    skill.buffId = entry.Reserved36;
    if (entry.Parameter != 0)
        copyName(skill.name, reinterpret_cast<const char*>(static_cast<uintptr_t>(entry.Parameter)));
    return skill;
}

SkillInfo SkillInfo::fromRecord(const PlayerSetupLayout::SkillRecord& record) {
    SkillInfo skill(0, record.flag);
    skill.id = record.id;
    skill.cost = record.cost;
    skill.buffId = record.buffId;
    skill.hostByteA = record.hostByteA;
    skill.hostByteB = record.hostByteB;
    skill.category = record.category;
    std::memcpy(skill.name, record.name, sizeof(skill.name));
    // A peer's name may fill the whole field; without this zero, reading it as text would run past
    // the end.
    skill.name[kNameSize - 1] = '\0';
    return skill;
}

PlayerSetupLayout::SkillRecord SkillInfo::toRecord() const {
    PlayerSetupLayout::SkillRecord record{};
    record.id = id;
    record.cost = cost;
    record.flag = flag;
    record.buffId = buffId;
    record.hostByteA = hostByteA;
    record.hostByteB = hostByteB;
    record.category = category;
    std::memcpy(record.name, name, sizeof(record.name));
    return record;
}

void SkillInfo::applyCostModifiers(const RecordStats& stats) {
    // The category indexes the pair table, so values above 4 must leave here.
    if (id == 0 || !hasCategory()) return;
    const StatPair& own = stats[kCostPairOfCategory[category]];
    const StatPair& every = stats[kCostPairOfEveryCategory];
    // Flat parts and percentages are summed before use: cost 75 with percentages -4 and -6 changes
    // by -7.5, truncated to -7, giving 68.
    const float change =
        own.flat + every.flat + static_cast<float>(cost) * (own.percent + every.percent) / 100.0f;
    const int64_t modified = static_cast<int64_t>(cost) + truncateToInt64(change);
    cost = static_cast<int32_t>(std::clamp<int64_t>(modified, 1, std::numeric_limits<int32_t>::max()));
}

int compareCategory(uint8_t a, uint8_t b) {
    const int rankA = a <= SkillInfo::kLastCategory ? kRankOfCategory[a] : 0;
    const int rankB = b <= SkillInfo::kLastCategory ? kRankOfCategory[b] : 0;
    if (rankA == rankB) return 0;
    return rankA > rankB ? 1 : -1;
}

int dealtSkillCount(const SkillDeck& deck) {
    const auto end = std::find_if(deck.begin(), deck.end(), [](const SkillInfo& s) { return s.id == 0; });
    return static_cast<int>(end - deck.begin());
}
