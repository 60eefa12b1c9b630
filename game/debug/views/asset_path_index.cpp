/*
 * Searches the scene's path list by plain substring, and builds full paths by running the same
 * search and prefixing the hits.
 */
#include "game/debug/views/asset_path_index.h"

#include "platform/core/runtime.h"

void AssetPathIndex::Awake() {
    BaseBehaviour::Awake();
    if (!Paths) Paths.emplace();
}

std::vector<std::string> AssetPathIndex::FindNames(std::string_view key) const {
    std::vector<std::string> hits;
    if (!Paths) return hits;
    // The key "hero" becomes "/hero.", which matches "units/hero.png" but neither
    // "units/hero_big.png" nor a bare "hero.png" without a folder.
    const std::string pattern = std::string(kPatternPrefix) + std::string(key) + kPatternSuffix;
    for (const std::string& path : *Paths) {
        if (path.find(pattern) != std::string::npos) hits.push_back(path);
    }
    return hits;
}

std::vector<std::string> AssetPathIndex::FindFullPaths(std::string_view key) const {
    const platform::Runtime* const runtime = platform::Runtime::current();
    const std::string root = runtime ? runtime->resourceRoot().string() : std::string();
    std::vector<std::string> hits = FindNames(key);
    for (std::string& hit : hits) hit = root + kSeparator + hit;
    return hits;
}
