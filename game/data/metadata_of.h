#pragma once

// The master-data id a definition names: that of a metadata kind or a timed kind, else the empty text.

#include <string>

#include "game/data/metadata_item_def.h"
#include "game/data/timed_item_def.h"

inline std::string MetadataIdOf(const CatalogItemDef* definition) {
    if (const auto* named = dynamic_cast<const MetadataItemDef*>(definition)) return named->MetadataId;
    if (const auto* timed = dynamic_cast<const TimedItemDef*>(definition)) return timed->MetadataId;
    return {};
}
