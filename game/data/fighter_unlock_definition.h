#pragma once

// The catalog item that unlocks a fighter (table FighterUnlocks, keyed by the catalog item id).

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "game/data/master_data_row.h"

struct FighterUnlockRow : IMasterDataRow {
    std::string catalogItemId;
    std::int32_t aux = 0;
    std::int32_t fighterId = 0;
    std::int32_t requiredCount = 0;

    MasterKey GetKey() const override { return catalogItemId; }
    std::any ToDefinition() const override;
};

class FighterUnlockDefinition {
public:
    explicit FighterUnlockDefinition(const FighterUnlockRow& row)
        : Aux(row.aux),
          FighterId(row.fighterId),
          RequiredCount(row.requiredCount),
          CatalogItemId(row.catalogItemId) {}

    std::int32_t Aux;
    std::int32_t FighterId;
    // The amount of the item that unlocks the fighter.
    std::int32_t RequiredCount;
    std::string CatalogItemId;
};

inline std::any FighterUnlockRow::ToDefinition() const {
    return std::make_shared<FighterUnlockDefinition>(*this);
}
