#pragma once

// The values of one rarity grade (table Rarities).

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "game/data/master_data_row.h"

struct RarityRow : IMasterDataRow {
    std::string note;
    std::int32_t rarity = 0;
    std::int32_t knockOutSeconds = 0;
    std::int32_t regenPerMinute = 0;
    std::string spriteName;

    MasterKey GetKey() const override { return rarity; }
    std::any ToDefinition() const override;
};

class RarityDefinition {
public:
    explicit RarityDefinition(const RarityRow& row)
        : Rarity(row.rarity),
          KnockOutSeconds(row.knockOutSeconds),
          RegenPerMinute(row.regenPerMinute),
          SpriteName(row.spriteName) {}

    std::int32_t Rarity;
    // How long a knocked-out fighter of this rarity stays out.
    std::int32_t KnockOutSeconds;
    // HP regained per whole minute.
    std::int32_t RegenPerMinute;
    std::string SpriteName;
};

inline std::any RarityRow::ToDefinition() const {
    return std::make_shared<RarityDefinition>(*this);
}
