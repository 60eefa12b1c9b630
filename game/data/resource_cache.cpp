/*
 * Keeps sprites in one process-wide state, filled from two sources: resources, read at once, and
 * asset bundles, loaded through a coroutine. A bundle request looks in the cache first, then joins
 * the waiting list of a load already running, and only then starts a load of its own. The
 * completion handler stores what arrived, removes the waiting list and calls the callbacks in it.
 * Icon lookups depend on LoadSprites having run and answer with the fallback until then.
 */
#include "game/data/resource_cache.h"

#include <memory>

#include "game/data/asset_load_coroutine.h"
#include "game/data/bundle_loader.h"
#include "game/data/card_definition.h"
#include "game/data/master_data_store.h"
#include "game/framework/debug_log.h"
#include "game/framework/service_locator.h"
#include "platform/core/resources.h"
#include "platform/core/runtime.h"

namespace {

// The callbacks waiting for one load. That an entry exists in a pending map is what marks the load
// as running, so each path that ends or abandons a load has to erase it.
struct PendingSpriteRequest {
    std::vector<ResourceCache::SpriteCallback> callbacks;
};

struct CacheState {
    bool iconsLoaded = false;
    // The transparent comparator std::less<> lets the lookups pass a string_view without building
    // a std::string.
    std::map<std::string, platform::Ref<platform::Sprite>, std::less<>> iconSprites;
    bool folderLoaded = false;
    std::map<std::string, platform::Ref<platform::Sprite>, std::less<>> folderAssets;
    std::map<std::int32_t, platform::Ref<platform::Sprite>> fighterSprites;
    std::map<std::int32_t, PendingSpriteRequest> pendingFighterSprites;
    // Keyed by card id, whereas the finished sprites go into bundleSprites by sprite name, as one
    // sheet brings several.
    std::map<std::int32_t, PendingSpriteRequest> pendingItemSprites;
    std::map<std::string, platform::Ref<platform::Sprite>, std::less<>> bundleSprites;
    platform::Ref<platform::Sprite> placeholder;
    int loadsStarted = 0;
};

// A function-local static is built on the first call, so the state does not depend on the
// initialization order of other globals.
CacheState& C() {
    static CacheState state;
    return state;
}

// Looked up anew for each request, so a loader registered later is found; callers test the result
// for null.
BundleLoader* Loader() {
    return ServiceLocator::Find<BundleLoader>();
}

}  // namespace

std::string ResourceCache::FighterSpriteBundle(std::int32_t characterId) {
    return "fighters/" + std::to_string(characterId);
}

std::string ResourceCache::CardSheetBundle(const std::string& characterId) {
    return "cards/" + characterId;
}

// Character "12" has the asset "cards_12" in the bundle "cards/12".
std::string ResourceCache::CardSheetAsset(const std::string& characterId) {
    return "cards_" + characterId;
}

// The order settles duplicates: a name found in both Icons/Classes and UI/Common keeps the sprite
// from Icons/Classes.
const std::vector<std::string>& ResourceCache::IconFolders() {
    static const std::vector<std::string> folders{"Icons/Classes", "Icons/Masteries", "UI/Common",
                                                  "Cards/Frames", "Cards/Rarity"};
    return folders;
}

// Runs the callback before returning. The callback must not be empty, since calling an empty
// std::function throws.
void ResourceCache::LoadSprites(const std::function<void()>& callback) {
    platform::Sprite::RegisterAssetKinds();
    auto& c = C();
    c.iconSprites.clear();
    std::vector<platform::Sprite*> all;
    for (const std::string& folder : IconFolders())
        for (platform::Object* object : platform::Resources::LoadAll(folder, typeid(platform::Sprite)))
            all.push_back(static_cast<platform::Sprite*>(object));
    for (platform::Sprite* sprite : all) {
        // emplace leaves an existing entry alone and reports false, which is how a repeated name
        // is noticed.
        if (!c.iconSprites.emplace(sprite->name(), platform::Ref<platform::Sprite>(sprite)).second)
            DebugLog::LogWarning("ResourceCache: two icon sprites named {0}; the first is kept",
                                 sprite->name());
    }
    c.iconsLoaded = true;
    callback();
}

// Stores default Refs under the names: GetSprite only checks the key and so finds them, while
// GetIconSprite hands back the default Ref.
void ResourceCache::LoadSprites(const std::vector<std::string>& names) {
    auto& c = C();
    c.iconSprites.clear();
    for (const std::string& name : names) c.iconSprites.emplace(name, platform::Ref<platform::Sprite>());
    c.iconsLoaded = true;
}

std::string ResourceCache::GetSprite(std::string_view name) {
    if (!C().iconsLoaded || name.empty()) return kFallbackSprite;
    return C().iconSprites.count(name) ? std::string(name) : std::string();
}

platform::Ref<platform::Sprite> ResourceCache::GetIconSprite(std::string_view name) {
    if (!C().iconsLoaded || name.empty()) return platform::Resources::Load<platform::Sprite>(kFallbackSprite);
    const auto it = C().iconSprites.find(name);
    return it == C().iconSprites.end() ? platform::Ref<platform::Sprite>() : it->second;
}

platform::Ref<platform::Sprite> ResourceCache::GetFolderAsset(std::string_view name) {
    auto& c = C();
    if (!c.folderLoaded) {
        platform::Sprite::RegisterAssetKinds();
        // Set whatever LoadAll finds, so an empty folder is not searched again at every lookup.
        c.folderLoaded = true;
        for (platform::Object* object :
             platform::Resources::LoadAll(kFolderAssetsPath, typeid(platform::Sprite))) {
            auto* sprite = static_cast<platform::Sprite*>(object);
            c.folderAssets.emplace(sprite->name(), platform::Ref<platform::Sprite>(sprite));
        }
    }
    const auto it = c.folderAssets.find(name);
    return it == c.folderAssets.end() ? platform::Ref<platform::Sprite>() : it->second;
}

void ResourceCache::RequestSprite(std::int32_t fighterId, SpriteCallback callback) {
    auto& c = C();
    if (const auto cached = c.fighterSprites.find(fighterId); cached != c.fighterSprites.end()) {
        // A cached sprite is delivered before RequestSprite returns, so callers must be ready for
        // a synchronous callback.
        if (callback) callback(cached->second);
        return;
    }
    // Two requests for fighter 7 in quick succession end up as one load with two callbacks.
    if (const auto pending = c.pendingFighterSprites.find(fighterId);
        pending != c.pendingFighterSprites.end()) {
        pending->second.callbacks.push_back(std::move(callback));
        return;
    }
    // Registered before the load starts, so the handler finds the callback even if the operation
    // completes during Start.
    c.pendingFighterSprites[fighterId].callbacks.push_back(std::move(callback));
    const auto fighter = MasterDataStore::Instance().Fighters.TryGet(fighterId);
    BundleLoader* loader = Loader();
    if (!fighter || !loader) {
        // Without this erase, later requests for the fighter would join a list that no load will
        // ever serve.
        c.pendingFighterSprites.erase(fighterId);
        return;
    }
    // The handler may run after this call has returned, so it captures copies of the id and the
    // name.
    const std::string spriteName = fighter->SpriteName;
    ++c.loadsStarted;
    AssetLoadCoroutine<platform::Sprite>::Start(
        *loader, FighterSpriteBundle(fighter->CharacterId), spriteName,
        [fighterId, spriteName](const std::shared_ptr<AssetLoadOperation>& operation) {
            auto& state = C();
            const auto sprite =
                operation ? operation->GetAsset<platform::Sprite>() : platform::Ref<platform::Sprite>();
            // Taken out and erased before any callback runs, so a callback that requests sprites
            // cannot change the list being walked. If the entry is gone, as after Reset,
            // operator[] makes an empty one and nobody is called.
            PendingSpriteRequest waiting = std::move(state.pendingFighterSprites[fighterId]);
            state.pendingFighterSprites.erase(fighterId);
            // The pending entry is already erased here, so the next request for this fighter tries
            // the load again.
            if (!sprite) {
                DebugLog::LogWarning("ResourceCache: the sprite {0} could not be loaded", spriteName);
                return;
            }
            if (!state.fighterSprites.emplace(fighterId, sprite).second)
                DebugLog::LogWarning("ResourceCache: the sprite of fighter {0} was loaded twice", fighterId);
            // A copy, not a reference into the map, so it stays valid even if a callback calls
            // Reset. After a double load it is the first sprite.
            const auto kept = state.fighterSprites[fighterId];
            for (const auto& callback : waiting.callbacks)
                if (callback) callback(kept);
        });
}

platform::Ref<platform::Sprite> ResourceCache::GetOrLoadSprite(const CardDefinition& card,
                                                               SpriteCallback callback) {
    auto& c = C();
    if (!c.placeholder) {
        c.placeholder = platform::Resources::Load<platform::Sprite>(kPlaceholderSprite);
        if (!c.placeholder) {
            // With no such resource, a sprite named "Missing" is made once and its ownership
            // passed to the runtime; later calls reuse it.
            auto made = std::make_unique<platform::Sprite>("Missing");
            c.placeholder = platform::Ref<platform::Sprite>(
                static_cast<platform::Sprite*>(&platform::Runtime::require().adoptAsset(std::move(made))));
        }
    }
    // An entry whose Ref is empty does not count as loaded, and the card goes on to the pending
    // check.
    if (const auto loaded = c.bundleSprites.find(card.ArtName);
        loaded != c.bundleSprites.end() && loaded->second)
        return loaded->second;
    if (const auto pending = c.pendingItemSprites.find(card.Id); pending != c.pendingItemSprites.end()) {
        pending->second.callbacks.push_back(std::move(callback));
        return c.placeholder;
    }
    // Waiting is per card id, so two cards drawn from the same sheet each start a load.
    c.pendingItemSprites[card.Id].callbacks.push_back(std::move(callback));
    const auto fighter = MasterDataStore::Instance().Fighters.TryGet(card.FighterId);
    const std::string character = fighter ? std::to_string(fighter->CharacterId) : std::string();
    BundleLoader* loader = Loader();
    if (!loader) {
        c.pendingItemSprites.erase(card.Id);
        return c.placeholder;
    }
    ++c.loadsStarted;
    const std::int32_t id = card.Id;
    const std::string artName = card.ArtName;
    AssetLoadCoroutine<platform::Sprite>::Start(
        *loader, CardSheetBundle(character), CardSheetAsset(character),
        [id, artName](const std::shared_ptr<AssetLoadOperation>& operation) {
            auto& state = C();
            // Every sprite of the sheet is stored under its own name, so a load for one card also
            // serves the others on it. Names already held keep their first sprite.
            if (operation)
                for (const auto& sprite : operation->GetAssets<platform::Sprite>())
                    state.bundleSprites.emplace(sprite->name(), sprite);
            PendingSpriteRequest waiting = std::move(state.pendingItemSprites[id]);
            state.pendingItemSprites.erase(id);
            const auto found = state.bundleSprites.find(artName);
            if (found == state.bundleSprites.end()) {
                DebugLog::LogWarning("ResourceCache: no card sprite {0}", artName);
                return;
            }
            for (const auto& callback : waiting.callbacks)
                if (callback) callback(found->second);
        },
        true);
    return c.placeholder;
}

// Drops waiting callbacks uncalled and sets the load count back to zero. Loads still running are
// not cancelled: their handlers fetch the state through C() and store their sprites in the new
// one.
void ResourceCache::Reset() {
    C() = CacheState{};
}

int ResourceCache::LoadsStarted() {
    return C().loadsStarted;
}
