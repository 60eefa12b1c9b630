#pragma once

// One player level (table PlayerLevels): the experience balance at which the level ends and the
// features that unlock at it. The main data service walks the rows in table order.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/master_data_row.h"

struct PlayerLevelRow : IMasterDataRow {
    std::string note;
    std::int32_t level = 0;
    std::int32_t experienceThreshold = 0;
    std::vector<std::int32_t> featureIds;

    MasterKey GetKey() const override { return level; }
    std::any ToDefinition() const override;
};

class PlayerLevelDefinition {
public:
    explicit PlayerLevelDefinition(const PlayerLevelRow& row)
        : Level(row.level), ExperienceThreshold(row.experienceThreshold), FeatureIds(row.featureIds) {}
    PlayerLevelDefinition(std::int32_t level, std::int32_t threshold, std::vector<std::int32_t> features = {})
        : Level(level), ExperienceThreshold(threshold), FeatureIds(std::move(features)) {}

    std::int32_t Level;
    std::int32_t ExperienceThreshold;
    std::vector<std::int32_t> FeatureIds;
};

inline std::any PlayerLevelRow::ToDefinition() const {
    return std::make_shared<PlayerLevelDefinition>(*this);
}
