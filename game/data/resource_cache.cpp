#include "game/data/resource_cache.h"

bool ResourceCache::loaded_ = false;
std::set<std::string, std::less<>> ResourceCache::iconSprites_;

void ResourceCache::LoadSprites(const std::vector<std::string>& names) {
    iconSprites_.clear();
    iconSprites_.insert(names.begin(), names.end());
    loaded_ = true;
}

std::string ResourceCache::GetSprite(std::string_view name) {
    if (!loaded_ || name.empty()) return kFallbackSprite;
    return iconSprites_.count(name) ? std::string(name) : std::string();
}

void ResourceCache::Reset() {
    iconSprites_.clear();
    loaded_ = false;
}
