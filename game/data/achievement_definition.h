/*
 * Holds one achievement twice: as the raw table row and as the definition built from it, in which
 * the type text has become an enum value.
 */
#pragma once

// An achievement (table Achievements).

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "game/data/master_data_convert.h"
#include "game/data/master_data_row.h"
#include "game/data/master_enums.h"

struct AchievementRow : IMasterDataRow {
    std::string id;
    std::int32_t key = 0;
    std::string type;
    std::int32_t targetCount = 0;
    std::int32_t aux = 0;
    std::string rewardItemId;
    std::string title;
    std::string description;
    std::string gameCenterId;

    // The numeric key identifies the row, not the text id. The definition does not carry it, so it
    // has to be kept alongside if needed.
    MasterKey GetKey() const override { return key; }
    std::any ToDefinition() const override;
};

class AchievementDefinition {
public:
    explicit AchievementDefinition(const AchievementRow& row)
        : Id(row.id),
          Type(MasterDataConvert::Guarded<AchievementType>(row.type)),
          TargetCount(row.targetCount),
          Aux(row.aux),
          RewardItemId(row.rewardItemId),
          Title(row.title),
          GameCenterId(row.gameCenterId),
          Description(row.description) {}

    std::string Id;
    AchievementType Type;
    std::int32_t TargetCount;
    std::int32_t Aux;
    std::string RewardItemId;
    // The row holds the description before the Game Center id; the definition keeps them swapped.
    std::string Title;
    std::string GameCenterId;
    std::string Description;
};

// Defined after AchievementDefinition because make_shared needs the complete type. The any holds a
// shared_ptr to a non-const AchievementDefinition, and any_cast must name exactly that type.
inline std::any AchievementRow::ToDefinition() const {
    return std::make_shared<AchievementDefinition>(*this);
}
