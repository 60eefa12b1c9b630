#pragma once

// A band of team power (table PowerBands): a power p is in the band when Lower < p < Upper; the band
// gives a grade and a reward catalog item.

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "game/data/master_data_row.h"

class CatalogItemDefinition;

struct PowerBandRow : IMasterDataRow {
    std::int32_t id = 0;
    std::int32_t grade = 0;
    std::int32_t lower = 0;
    std::int32_t upper = 0;
    std::int32_t extra = 0;
    std::string rewardItemId;

    MasterKey GetKey() const override { return id; }
    std::any ToDefinition() const override;
};

class PowerBandDefinition {
public:
    explicit PowerBandDefinition(const PowerBandRow& row)
        : Id(row.id), Grade(row.grade), Lower(row.lower), Upper(row.upper), Extra(row.extra),
          RewardItemId(row.rewardItemId) {}

    bool Contains(std::int64_t power) const { return Lower < power && power < Upper; }
    // The catalog item of the reward id; null, after an error log, when the catalog lacks it.
    std::shared_ptr<CatalogItemDefinition> GetRewardItem() const;

    std::int32_t Id;
    std::int32_t Grade;
    std::int32_t Lower;
    std::int32_t Upper;
    std::int32_t Extra;
    std::string RewardItemId;
};

inline std::any PowerBandRow::ToDefinition() const { return std::make_shared<PowerBandDefinition>(*this); }
