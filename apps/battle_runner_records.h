#pragma once
// The player records the runner posts: which fight rules each side brings (record type, record stats,
// attack bonus, a buff from the start and a deck of categorised cards). Header-only, shared by the
// runner, its tests and the battle benchmark.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fighter/player_setup_layout.h"
#include "tools/datatool/player_record_builder.h"

namespace BattleRunner {

// Card categories of the sample decks; the CPU tables' skill commands ask for them by kind.
inline constexpr int32_t kCardAttack = 0;
inline constexpr int32_t kCardDebuff = 1;
inline constexpr int32_t kCardElement = 2;

// Effect categories of the record-stats text and the attack-bonus text, and how an effect adds up.
inline constexpr double kStatNormal = 52;       // every plain hit: the normal pair
inline constexpr double kStatCardCommon = 1;    // every card hit
inline constexpr double kStatLowHp = 47;        // the low-HP threshold of the special gauge
inline constexpr double kBonusNormal = 0;       // attack bonus of plain hits
inline constexpr double kBonusCard = 4;         // attack bonus of card hits
inline constexpr double kMathFlat = 0;
inline constexpr double kMathPercent = 2;       // value 1.2 adds 20 percent

// What one side's record carries.
struct PlayerRules {
    // 3 or more gives the fighter a special gauge.
    int32_t recordType = 1;
    // A buff of the common buff table the fighter starts every battle with; 0 none.
    int32_t buffId = 0;
    // Percent added to the fighter's hits while its special attack is ready (with an attack bonus).
    int32_t specialDamageBonus = 0;
    // JSON effect texts: the record stats and the table whose picks are the attack bonus.
    std::optional<std::string> recordStats;
    std::optional<std::string> attackBonus;
    // The deck, dealt in a shuffled order; at most nine cards.
    std::vector<HostSkill> deck;
};

inline HostSkill sampleCard(int32_t id, const char* name, int32_t cost, int32_t category, int32_t table,
                            int32_t level, int32_t buffId = 0, int32_t element = 0) {
    HostSkill card;
    card.id = id;
    card.name = name;
    card.cost = cost;
    card.category = category;
    card.hostByteA = element;
    card.hostByteB = table;
    card.flag = level;
    card.buffId = buffId;
    return card;
}

// The records before the fight rules: record type 1 (no special gauge), nothing else, nine
// uncategorised cards of cost 100.
inline PlayerRules plainRules() {
    PlayerRules rules;
    for (int i = 0; i < PlayerSetupLayout::kSkillCount; ++i) {
        HostSkill skill;
        skill.id = 100 + i;
        skill.category = 1 + i % 3;
        rules.deck.push_back(skill);
    }
    return rules;
}

// The sample battle's records: a special gauge, record stats that favour cards and fill the gauge
// a little earlier, a buff from the start, and a deck of attack, debuff and element cards. The two
// sides differ in their start buff only.
inline PlayerRules sampleRules(int side) {
    PlayerRules rules;
    rules.recordType = 3;
    // Attack up (P1) or a chance of barrier (P2) from the start.
    rules.buffId = side == 0 ? 2 : 4;
    rules.recordStats = effectText({{kStatNormal, kMathFlat, 2.0},
                                    {kStatCardCommon, kMathPercent, 1.1},
                                    {kStatLowHp, kMathFlat, 20.0}});
    rules.attackBonus = effectText({{kBonusCard, kMathPercent, 1.2}});
    rules.deck = {
        sampleCard(201, "kick card", 40, kCardAttack, 4, 1),
        sampleCard(202, "poison jab", 50, kCardDebuff, 1, 1, 1),
        sampleCard(203, "fire kick", 60, kCardElement, 2, 3, 0, 4),
        sampleCard(204, "kick card", 40, kCardAttack, 4, 1),
        sampleCard(205, "burn jab", 50, kCardDebuff, 1, 1, 6),
        sampleCard(206, "water kick", 60, kCardElement, 2, 3, 0, 2),
        sampleCard(207, "kick card", 40, kCardAttack, 4, 1),
        sampleCard(208, "poison jab", 50, kCardDebuff, 1, 1, 1),
        sampleCard(209, "kick card", 40, kCardAttack, 4, 1),
    };
    return rules;
}

// A record set by its option name ("rules", "plain"); none for another name.
inline std::optional<PlayerRules> namedRules(std::string_view name, int side) {
    if (name == "rules") return sampleRules(side);
    if (name == "plain") return plainRules();
    return std::nullopt;
}

// Writes the rules into a record builder.
inline void applyRules(const PlayerRules& rules, PlayerSetupBuilder& builder) {
    builder.recordType(rules.recordType)
        .buffValue(rules.buffId)
        .specialDamageBonus(rules.specialDamageBonus)
        .effectText(rules.recordStats)
        .secondEffectText(rules.attackBonus);
    for (int i = 0; i < PlayerSetupLayout::kSkillCount; ++i) {
        const bool dealt = static_cast<size_t>(i) < rules.deck.size();
        HostSkill card = dealt ? rules.deck[static_cast<size_t>(i)] : HostSkill{};
        if (!dealt) card.id = 0;
        builder.skill(i, card);
    }
}

}  // namespace BattleRunner
