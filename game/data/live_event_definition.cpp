/*
 * Resolves the event image by ImageName here, which keeps the resource cache out of the header.
 */
#include "game/data/live_event_definition.h"

#include "game/data/resource_cache.h"

std::string LiveEventDefinition::get_Image() const {
    return ResourceCache::GetSprite(ImageName);
}
