#pragma once

// A chest: code, level, duration and a table from remaining minutes to a reward text, read from the
// custom data (a JSON object whose four values default to 1, 1, 0 and no tiers), and the container's
// contents as entries.

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/bundle_item_def.h"

struct ChestTier {
    std::int32_t Minutes = 0;
    std::string Reward;
};

class ChestItemDef : public BundleItemDef {
public:
    // CatalogDataError for custom data that is not an object of the chest's values.
    void Init(const std::string& itemId, const std::string* itemClass, const std::string& displayName,
              const std::vector<std::string>& tags, const std::string& customData) override;
    std::string ToString() const override;

    std::int32_t Code = 1;
    std::int32_t Level = 1;
    std::int32_t DurationMinutes = 0;
    std::vector<ChestTier> Tiers;
};
