#pragma once

// The screens' sprite cache: icon sprites of the application's resources loaded once by name, assets
// of one resource folder, and fighter sprites and card sprites from asset bundles on request, where
// every caller asking for a sprite whose load runs waits in one shared list and is called back when
// it ends. Callers that cannot wait get a placeholder at once. A sprite's name also serves the
// definitions' icon getters (GetSprite). Static; main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/service_locator.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"

class CardDefinition;

// The scene registers one as a service; the caches themselves are static.
class ResourceCache : public Service {
public:
    using SpriteCallback = std::function<void(const platform::Ref<platform::Sprite>&)>;


    static constexpr const char* kFallbackSprite = "Sprites/Missing";
    static constexpr const char* kPlaceholderSprite = kFallbackSprite;
    static constexpr const char* kFolderAssetsPath = "FolderAssets";
    // Bundle of a fighter's sprite and of a character's card sheet, by character id.
    static std::string FighterSpriteBundle(std::int32_t characterId);
    static std::string CardSheetBundle(const std::string& characterId);
    static std::string CardSheetAsset(const std::string& characterId);
    // The five icon folders, in load order.
    static const std::vector<std::string>& IconFolders();

    // Loads the icon folders' sprites (the first of two with one name is kept), then calls back.
    static void LoadSprites(const std::function<void()>& callback);
    // Makes the named icon sprites available without resources; a name given twice is kept once.
    static void LoadSprites(const std::vector<std::string>& names);
    // The sprite's name when held, empty when not; the fallback before LoadSprites or for an empty name.
    static std::string GetSprite(std::string_view name);
    static platform::Ref<platform::Sprite> GetIconSprite(std::string_view name);
    static platform::Ref<platform::Sprite> GetFolderAsset(std::string_view name);

    // The fighter's sprite now (cached) or once loaded; a fighter missing from the master data is
    // dropped, and a failed load calls nobody back.
    static void RequestSprite(std::int32_t fighterId, SpriteCallback callback);
    // The card's sprite when loaded (no callback), else the placeholder now and the sprite later.
    static platform::Ref<platform::Sprite> GetOrLoadSprite(const CardDefinition& card,
                                                           SpriteCallback callback);

    static void Reset();
    // Loads started through the bundle loader so far (for tests and diagnostics).
    static int LoadsStarted();
};
