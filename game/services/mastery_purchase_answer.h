#pragma once
// The answer of the mastery purchase: the fighter's new stats and the masteries it now holds. Each part
// is absent when its record (or a value the game needs of it) is missing or of the wrong type.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/title_contract.h"

class OwnedUnitModel;

struct MasteryPurchaseAnswer {
    static constexpr const char* kUnitKey = platform::backend::title_contract::fighter_items::kBoughtUnit;
    static constexpr const char* kMasteryKey =
        platform::backend::title_contract::fighter_items::kBoughtMasteries;

    struct UnitStats {
        int MaxHp = 0;
        int RegenRate = 0;
        int SkillPoints = 0;
    };

    std::optional<UnitStats> Unit;
    std::optional<std::vector<std::string>> MasteryIds;

    static constexpr const char* kSkippedId = "MasteryPurchaseAnswer: the mastery id is not a number: {0}";

    // A text result is read as the JSON it holds; anything unreadable gives an empty answer.
    static MasteryPurchaseAnswer Parse(const nlohmann::ordered_json& result);
    // Replaces the fighter's masteries with the listed ones (an id listed k times holds rank k): every
    // text is read first, one that is not a number is skipped with a warning, and the fighter is then
    // rebuilt whole, so a bad list never leaves it half cleared. Answers the count of ids applied.
    static std::size_t ApplyTo(OwnedUnitModel& fighter, const std::vector<std::string>& masteryIds);
};
