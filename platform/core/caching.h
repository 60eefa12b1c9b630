#pragma once
// The download cache as the game sees it: ready once its folder is set and present; cleaning empties
// the folder (the bundle cache's root) and keeps the folder itself. Main thread only.
#include <filesystem>

namespace platform {

class Caching {
public:
    // The asset-bundle store's download cache folder; empty: no cache.
    static void SetCacheFolder(std::filesystem::path folder);
    static const std::filesystem::path& cacheFolder();
    static bool ready();
    // False when the cache is not ready or a file could not be removed.
    static bool CleanCache();
};

}  // namespace platform
