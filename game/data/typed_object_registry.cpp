/*
 * Files shared pointers in one list per type name and answers lookups from those lists. Awake has
 * to run first: until then registering throws, while lookups and removals behave as if nothing
 * were filed. Player options and the loading overlay each have a cached answer, filled on the
 * first successful request.
 */
#include "game/data/typed_object_registry.h"

#include <algorithm>
#include <stdexcept>

#include "game/data/player_options.h"
#include "game/framework/service_locator.h"
#include "platform/core/debug.h"

TypedObjectRegistry& TypedObjectRegistry::Get() {
    return ServiceLocator::Get<TypedObjectRegistry>();
}

void TypedObjectRegistry::Awake() {
    // emplace replaces the map, so running this again would drop the lists filed so far.
    objects_.emplace();
}

void TypedObjectRegistry::RegisterUnder(const std::string& key, std::shared_ptr<void> object) {
    if (!objects_) throw std::logic_error("TypedObjectRegistry: registered before the registry woke");
    ObjectList& list = (*objects_)[key];
    // Removing an earlier entry first keeps the object listed once: registering A into [A, B]
    // gives [B, A].
    std::erase(list, object);
    list.push_back(std::move(object));
    platform::Debug::Log(kRegisteredPrefix + key);
}

bool TypedObjectRegistry::UnregisterUnder(const std::string& key, const void* object) {
    if (!objects_) return false;
    const auto it = objects_->find(key);
    if (it == objects_->end()) return false;
    ObjectList& list = it->second;
    const auto found =
        std::find_if(list.begin(), list.end(), [object](const auto& o) { return o.get() == object; });
    if (found == list.end()) return false;
    // The key stays when its last object goes, so GetAll then answers an empty list instead of
    // null.
    list.erase(found);
    return true;
}

const TypedObjectRegistry::ObjectList* TypedObjectRegistry::GetAll(std::string_view name) const {
    if (!objects_) return nullptr;
    const auto it = objects_->find(name);
    return it == objects_->end() ? nullptr : &it->second;
}

std::shared_ptr<PlayerOptions> TypedObjectRegistry::GetPlayerOptions() {
    // The cache is asked before the lists, so unregistering the options does not change this
    // answer; set_CachedPlayerOptions does.
    if (cachedPlayerOptions_) return cachedPlayerOptions_;
    const auto list = GetAll<PlayerOptions>();
    if (!list) {
        platform::Debug::LogError(kNoPlayerOptions);
        return nullptr;
    }
    // An emptied list answers null like a missing one, and caches nothing.
    if (list->empty()) return nullptr;
    cachedPlayerOptions_ = list->front();
    return cachedPlayerOptions_;
}

void TypedObjectRegistry::RegisterLoadingOverlay(platform::Object& overlay) {
    // Checked here because the list holds plain platform objects; GetLoadingOverlay relies on it
    // when it casts back.
    if (!dynamic_cast<ILoadingOverlay*>(&overlay))
        throw std::invalid_argument("TypedObjectRegistry: the object is not a loading overlay");
    const platform::Ref<platform::Object> entry(&overlay);
    if (std::find(loadingOverlays_.begin(), loadingOverlays_.end(), entry) == loadingOverlays_.end())
        loadingOverlays_.push_back(entry);
}

ILoadingOverlay* TypedObjectRegistry::GetLoadingOverlay() {
    // A cached overlay that has been destroyed tests false, which starts a new search for the
    // first one still alive.
    if (!cachedLoadingOverlay_) {
        for (const auto& overlay : loadingOverlays_) {
            if (overlay) {
                cachedLoadingOverlay_ = overlay;
                break;
            }
        }
    }
    if (!cachedLoadingOverlay_) {
        platform::Debug::LogError(kNoLoadingOverlay);
        return nullptr;
    }
    return dynamic_cast<ILoadingOverlay*>(cachedLoadingOverlay_.get());
}
