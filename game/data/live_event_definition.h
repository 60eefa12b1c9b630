/*
 * Copies a live event row into a definition that owns its strings and reward list, so it does not
 * depend on the row afterwards. Several columns have neutral names that the fields keep, while the
 * getters say how the values are used: FloatA is the opponent factor, StoreKey the auto-play
 * preset key, TextA the info text and ShownCount the info number. ToDefinition hands the
 * definition out inside std::any.
 */
#pragma once

// A live event (table LiveEvents).

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/master_data_row.h"

struct LiveEventRow : IMasterDataRow {
    // Not copied into the definition.
    std::string note;
    std::int32_t id = 0;
    std::string name;
    std::int32_t featuredFighterId = 0;
    std::string imageName;
    std::int32_t valueA = 0;
    float floatA = 0;
    std::string storeKey;
    std::int32_t valueB = 0;
    std::int32_t valueC = 0;
    std::string textA;
    std::int32_t shownCount = 0;
    // The position in this list is the reward tier, so reordering the entries changes which tier
    // gives which reward.
    std::vector<std::string> rewardItemIds;

    MasterKey GetKey() const override { return id; }
    std::any ToDefinition() const override;
};

class LiveEventDefinition {
public:
    explicit LiveEventDefinition(const LiveEventRow& row)
        : Id(row.id),
          Name(row.name),
          FeaturedFighterId(row.featuredFighterId),
          ImageName(row.imageName),
          ValueA(row.valueA),
          FloatA(row.floatA),
          StoreKey(row.storeKey),
          ValueB(row.valueB),
          ValueC(row.valueC),
          TextA(row.textA),
          ShownCount(row.shownCount),
          RewardItemIds(row.rewardItemIds) {}

    // The event image from the resource cache.
    std::string get_Image() const;
    const std::string& get_Name() const { return Name; }
    std::int32_t get_FeaturedFighterId() const { return FeaturedFighterId; }
    // The scale of the opponent's CPU strength.
    float get_OpponentFactor() const { return FloatA; }
    // The opponent's auto-play preset.
    const std::string& get_AutoPresetKey() const { return StoreKey; }
    const std::string& get_InfoText() const { return TextA; }
    std::int32_t get_InfoNumber() const { return ShownCount; }

    // LiveEventModel matches this against each fight's EventId to collect the event's fights.
    std::int32_t Id;
    std::string Name;
    std::int32_t FeaturedFighterId;
    std::string ImageName;
    std::int32_t ValueA;
    float FloatA;
    // Read through get_AutoPresetKey as the opponent's preset, whatever the field name suggests.
    std::string StoreKey;
    std::int32_t ValueB;
    std::int32_t ValueC;
    std::string TextA;
    std::int32_t ShownCount;
    // The rewards by tier.
    std::vector<std::string> RewardItemIds;
};

// Stands below LiveEventDefinition because it needs the complete type; the std::any holds a
// std::shared_ptr<LiveEventDefinition>, and any_cast must name that type exactly.
inline std::any LiveEventRow::ToDefinition() const {
    return std::make_shared<LiveEventDefinition>(*this);
}
