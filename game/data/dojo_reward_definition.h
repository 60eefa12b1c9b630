#pragma once

// A band of dojo reward amounts (table DojoRewards): a reward r is in the band when Min <= r <= Max;
// the band names the icon and the label the reward preview shows.

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "game/data/master_data_row.h"

struct DojoRewardRow : IMasterDataRow {
    std::int32_t id = 0;
    std::int32_t min = 0;
    std::int32_t max = 0;
    std::string iconName;
    std::string label;

    MasterKey GetKey() const override { return id; }
    std::any ToDefinition() const override;
};

class DojoRewardDefinition {
public:
    explicit DojoRewardDefinition(const DojoRewardRow& row)
        : Id(row.id), Min(row.min), Max(row.max), IconName(row.iconName), Label(row.label) {}

    bool Contains(std::int64_t reward) const { return Min <= reward && reward <= Max; }

    std::int32_t Id;
    std::int32_t Min;
    std::int32_t Max;
    std::string IconName;
    std::string Label;
};

inline std::any DojoRewardRow::ToDefinition() const { return std::make_shared<DojoRewardDefinition>(*this); }
