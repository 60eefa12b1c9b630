#pragma once
// A skill (card) a fighter brings into battle: what it costs in card points, its category and the
// buff its attacks apply. A deck is nine of them in dealing order; an id of 0 ends the deck.
#include <array>
#include <cstdint>

#include "fighter/effect_list_parser.h"
#include "fighter/player_setup_layout.h"

struct SkillInfo {
    static constexpr int32_t kDefaultCost = 100;
    static constexpr uint8_t kNoCategory = 255;
    static constexpr uint8_t kLastCategory = 4;
    static constexpr int kNameSize = PlayerSetupLayout::kSkillNameSize;

    using StatPair = PlayerSetupLayout::StatPair;
    using RecordStats = EffectRecord;

    // The empty skill of a deck entry or a hand slot.
    SkillInfo() : SkillInfo(0, 1) {}
    // The defaults with the given id and flag; the name is "skill_<id>", or all zeros for id 0.
    SkillInfo(int32_t id, uint8_t flag);

    // A skill of the host's setup record. The name pointer is the host's: it is read only when set,
    // and at most kNameSize - 1 characters of it; without one the skill keeps its default name.
    static SkillInfo fromHostRecord(const BattleCardSetupEntry& entry);
    // A skill as the versus peer sent it; the name is made to end inside its field.
    static SkillInfo fromRecord(const PlayerSetupLayout::SkillRecord& record);
    PlayerSetupLayout::SkillRecord toRecord() const;

    // The category's and the every-category bonus of the record stats change the cost of a skill
    // of category 0 to 4; the cost never drops below 1. Other skills keep their cost.
    void applyCostModifiers(const RecordStats& stats);

    bool hasCategory() const { return category <= kLastCategory; }

    int32_t id = 0;
    int32_t cost = kDefaultCost;
    uint8_t flag = 1;
    int32_t buffId = 0;     // buff its attacks add to the fighter they hit; 0 none
    uint8_t hostByteA = 0;  // the card's attribute
    uint8_t hostByteB = 1;  // which card damage table applies
    uint8_t category = kNoCategory;
    char name[kNameSize] = {};
};

using SkillDeck = std::array<SkillInfo, PlayerSetupLayout::kSkillCount>;

// The order in which ready skills are chosen: none first, then 0, 4, 2, 3, 1. Answers -1 when a
// comes first, 1 when b does, 0 for equal categories (every category above 4 counts as none).
int compareCategory(uint8_t a, uint8_t b);

// The number of skills a deck deals: those before the first id 0.
int dealtSkillCount(const SkillDeck& deck);
