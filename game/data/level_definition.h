/*
 * Turns the flat columns of a level row into a LevelDefinition, gathering the four multiplier
 * columns into one array. The row is keyed by its level number, and ToDefinition hands the result
 * out inside std::any.
 */
#pragma once

// The values of one fighter level (table Levels).

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "game/data/master_data_row.h"

struct LevelRow : IMasterDataRow {
    // Stays in the row; the definition does not take it over.
    std::string note;
    std::int32_t level = 0;
    std::int32_t levelUpCost = 0;
    std::int32_t masteryIdA = 0;
    std::int32_t masteryIdB = 0;
    std::int32_t masteryIdC = 0;
    // The columns A to D become indexes 0 to 3 of RarityMultipliers, so their order matters.
    float multiplierA = 0;
    float multiplierB = 0;
    float multiplierC = 0;
    float multiplierD = 0;

    MasterKey GetKey() const override { return level; }
    std::any ToDefinition() const override;
};

class LevelDefinition {
public:
    explicit LevelDefinition(const LevelRow& row)
        : Level(row.level),
          LevelUpCost(row.levelUpCost),
          MasteryIdA(row.masteryIdA),
          MasteryIdB(row.masteryIdB),
          MasteryIdC(row.masteryIdC),
          RarityMultipliers{row.multiplierA, row.multiplierB, row.multiplierC, row.multiplierD} {}

    std::int32_t Level;
    // The level currency needed to buy the following level.
    std::int32_t LevelUpCost;
    std::int32_t MasteryIdA;
    std::int32_t MasteryIdB;
    std::int32_t MasteryIdC;
    // One multiplier per rarity index.
    std::array<float, 4> RarityMultipliers;
};

// Defined after LevelDefinition because make_shared needs the complete type. A reader must
// any_cast to exactly std::shared_ptr<LevelDefinition>.
inline std::any LevelRow::ToDefinition() const {
    return std::make_shared<LevelDefinition>(*this);
}
