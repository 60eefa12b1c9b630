/*
 * Extends the catalog definition with a metadata id and a duration in minutes, both filled by
 * Init.
 */
#pragma once

// A definition of something that lasts a number of minutes (a boost).

#include <cstdint>
#include <string>

#include "game/data/catalog_item_def.h"

class TimedItemDef : public CatalogItemDef {
public:
    // Used only when the custom data has no duration entry; a duration of 0 given there stays 0.
    static constexpr std::int32_t kDefaultDurationMinutes = 60;
    static constexpr const char* kMissingDurationPrefix = "Timed catalog item without a duration: ";

    void Init(const std::string& itemId, const std::string* itemClass, const std::string& displayName,
              const std::vector<std::string>& tags, const std::string& customData) override;
    std::string ToString() const override;

    std::string MetadataId;
    std::int32_t DurationMinutes = 0;
};
