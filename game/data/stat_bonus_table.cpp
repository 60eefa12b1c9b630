/*
 * Sums mastery bonuses by stat and applies them to base values. Rebuild folds each mastery into
 * its stat's entry through FlatPart and MultiplierPart, and Apply then reads the entries without
 * changing them. ApplyMasteries works straight from a list and touches no table.
 */
#include "game/data/stat_bonus_table.h"

#include <stdexcept>

namespace {

float OneIfZero(float value) {
    return value == 0.0f ? 1.0f : value;
}

}  // namespace

// Truncation comes before the count: a value of 2.9 held 3 times adds 2 * 3 = 6 for kind 0, and
// takes 6 away for kind 1.
int StatBonusTable::FlatPart(int amount, const OwnedMastery& mastery) {
    const MasteryDefinition& definition = *mastery.Definition;
    // The float value is cut toward zero before it counts.
    const int whole = static_cast<int>(definition.Value);
    switch (static_cast<int>(definition.BonusKind)) {
        case 0:
            return amount + whole * mastery.Count;
        case 1:
            return amount - whole * mastery.Count;
        default:
            return amount;
    }
}

// Only the part above 1 is scaled by the count, so 1.25 held twice turns 1.0 into 1.5.
float StatBonusTable::MultiplierPart(const OwnedMastery& mastery, float amount) {
    const MasteryDefinition& definition = *mastery.Definition;
    switch (static_cast<int>(definition.BonusKind)) {
        case 2:
            return amount + (definition.Value - 1.0f) * static_cast<float>(mastery.Count);
        case 3:
            throw std::runtime_error(kUnsupportedKind + definition.Name);
        default:
            return amount;
    }
}

// Every mastery and its Definition must be non-null. When kind 3 throws, the entries summed before
// it stay in the table.
void StatBonusTable::Rebuild(const MasteryList& masteries) {
    Bonuses.clear();
    for (const std::shared_ptr<OwnedMastery>& mastery : masteries) {
        const int stat = static_cast<int>(mastery->Definition->Stat);
        if (const auto it = Bonuses.find(stat); it != Bonuses.end()) {
            it->second.Flat = FlatPart(it->second.Flat, *mastery);
            it->second.Multiplier = MultiplierPart(*mastery, it->second.Multiplier);
        } else {
            StatBonus bonus;
            // A new entry starts from the neutral values, 0 flat and factor 1.
            bonus.Flat = FlatPart(0, *mastery);
            bonus.Multiplier = MultiplierPart(*mastery, 1.0f);
            Bonuses.emplace(stat, bonus);
        }
    }
}

StatBonusTable::Applied StatBonusTable::Apply(std::span<const int> stats, float value) const {
    float x = value;
    float factor = 1.0f;
    for (const int stat : stats) {
        if (const auto it = Bonuses.find(stat); it != Bonuses.end()) x += static_cast<float>(it->second.Flat);
    }
    // Factors add up rather than multiply: 1.25 and 1.5 give 1.75.
    for (const int stat : stats) {
        if (const auto it = Bonuses.find(stat); it != Bonuses.end()) factor += it->second.Multiplier - 1.0f;
    }
    factor = OneIfZero(factor);
    // The zero test applies to the sum, not the input: a value of 5 with a flat part of -5 counts
    // as 1.
    return {OneIfZero(x) * factor, factor};
}

StatBonusTable::Applied StatBonusTable::ApplyMasteries(const MasteryList& masteries, float value) {
    float x = value;
    float factor = 1.0f;
    for (const std::shared_ptr<OwnedMastery>& mastery : masteries) {
        const MasteryDefinition& definition = *mastery->Definition;
        switch (static_cast<int>(definition.BonusKind)) {
            case 0:
                x += definition.Value;
                break;
            case 2:
                factor += definition.Value - 1.0f;
                break;
            // Kinds 1 and 3 change nothing here, and kind 3 does not throw.
            default:
                break;
        }
    }
    factor = OneIfZero(factor);
    return {OneIfZero(x) * factor, factor};
}
