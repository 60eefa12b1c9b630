#pragma once
// The bonuses of a fighter's held masteries, summed per stat, and their application to base values.
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "game/data/owned_mastery.h"
#include "game/data/stat_bonus.h"

class StatBonusTable {
public:
    static constexpr const char* kUnsupportedKind = "StatBonusTable: bonus kind 3 is not supported: ";

    using MasteryList = std::vector<std::shared_ptr<OwnedMastery>>;
    // (result, factor)
    using Applied = std::pair<float, float>;

    // Recomputes the table from the list, in list order; std::runtime_error for a mastery of kind 3.
    void Rebuild(const MasteryList& masteries);
    // The value plus the flat parts, times the summed factor; a zero value or factor counts as 1. A stat
    // listed twice counts twice.
    Applied Apply(std::span<const int> stats, float value) const;
    // Without a table: kind 0 adds its untruncated value, kind 2 its factor; counts are not used.
    static Applied ApplyMasteries(const MasteryList& masteries, float value);

    static int FlatPart(int amount, const OwnedMastery& mastery);
    static float MultiplierPart(const OwnedMastery& mastery, float amount);

    std::map<int, StatBonus> Bonuses;
};
