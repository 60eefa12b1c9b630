#pragma once

// The least form of the sprite cache the definitions' icon getters ask: icon sprites by name. A sprite
// is the name a UI image shows; the empty text stands for none. Static, main thread only.

#include <set>
#include <string>
#include <string_view>
#include <vector>

class ResourceCache {
public:
    ResourceCache() = delete;

    static constexpr const char* kFallbackSprite = "Sprites/Missing";

    // Makes the named icon sprites available; a name given twice is kept once.
    static void LoadSprites(const std::vector<std::string>& names);
    // The sprite of the name, none when absent; the fallback before LoadSprites or for an empty name.
    static std::string GetSprite(std::string_view name);
    static void Reset();

private:
    static bool loaded_;
    static std::set<std::string, std::less<>> iconSprites_;
};
