#pragma once

// A dojo rank reward (table DojoRankRewards): a rating or power p is in the row when Min < p < Max;
// rows that match are ranked by Order.

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "game/data/master_data_row.h"

class CatalogItemDefinition;

struct DojoRankRewardRow : IMasterDataRow {
    std::int32_t id = 0;
    std::int32_t min = 0;
    std::int32_t max = 0;
    std::int32_t order = 0;
    std::string rewardItemId;

    MasterKey GetKey() const override { return id; }
    std::any ToDefinition() const override;
};

class DojoRankRewardDefinition {
public:
    explicit DojoRankRewardDefinition(const DojoRankRewardRow& row)
        : Id(row.id), Min(row.min), Max(row.max), Order(row.order), RewardItemId(row.rewardItemId) {}

    bool Contains(std::int64_t value) const { return Min < value && value < Max; }
    // The catalog item of the reward id; null, after an error log, when the catalog lacks it.
    std::shared_ptr<CatalogItemDefinition> GetRewardItem() const;

    std::int32_t Id;
    std::int32_t Min;
    std::int32_t Max;
    std::int32_t Order;
    std::string RewardItemId;
};

inline std::any DojoRankRewardRow::ToDefinition() const { return std::make_shared<DojoRankRewardDefinition>(*this); }
