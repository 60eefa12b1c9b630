#pragma once

// A story chapter (table Chapters). The key is the column after the chapter's name.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/master_data_row.h"

struct ChapterRow : IMasterDataRow {
    std::string note;
    std::string name;
    std::int32_t id = 0;
    std::int32_t groupKey = 0;
    std::vector<std::int32_t> followingChapterIds;
    std::string extra;
    std::string description;
    std::int32_t recommendedPower = 0;
    float factor = 0;
    std::int32_t tier = 0;
    std::string spriteName;
    std::int32_t arcId = 0;

    MasterKey GetKey() const override { return id; }
    std::any ToDefinition() const override;
};

class ChapterDefinition {
public:
    explicit ChapterDefinition(const ChapterRow& row)
        : Name(row.name),
          Id(row.id),
          GroupKey(row.groupKey),
          FollowingChapterIds(row.followingChapterIds),
          Extra(row.extra),
          Description(row.description),
          RecommendedPower(row.recommendedPower),
          Factor(row.factor),
          Tier(row.tier),
          SpriteName(row.spriteName),
          ArcId(row.arcId) {}

    std::string Name;
    std::int32_t Id;
    std::int32_t GroupKey;
    std::vector<std::int32_t> FollowingChapterIds;
    std::string Extra;
    std::string Description;
    std::int32_t RecommendedPower;
    float Factor;
    std::int32_t Tier;
    std::string SpriteName;
    std::int32_t ArcId;
};

inline std::any ChapterRow::ToDefinition() const {
    return std::make_shared<ChapterDefinition>(*this);
}
