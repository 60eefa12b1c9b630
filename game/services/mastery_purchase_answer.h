#pragma once
// The answer of the mastery purchase: the fighter's new stats and the masteries it now holds. Each part
// is absent when its record (or a value the game needs of it) is missing or of the wrong type.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

struct MasteryPurchaseAnswer {
    static constexpr const char* kUnitKey = "unit";
    static constexpr const char* kMasteryKey = "unitMastery";

    struct UnitStats {
        int MaxHp = 0;
        int RegenRate = 0;
        int SkillPoints = 0;
    };

    std::optional<UnitStats> Unit;
    std::optional<std::vector<std::string>> MasteryIds;

    // A text result is read as the JSON it holds; anything unreadable gives an empty answer.
    static MasteryPurchaseAnswer Parse(const nlohmann::ordered_json& result);
};
