#pragma once

// Live objects by the name of their run-time type, so code that knows only a type reaches its objects.
// An object is listed under its exact type (a derived class has its own list). The client state objects
// register themselves; the registry is found through the service locator. Main thread only.

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/data/loading_overlay.h"
#include "game/framework/base_behaviour.h"
#include "game/framework/type_name_key.h"
#include "platform/core/object.h"

class PlayerOptions;

class TypedObjectRegistry : public BaseBehaviour {
public:
    // Each object held as its complete object, so the list of a name casts to that exact type.
    using ObjectList = std::vector<std::shared_ptr<void>>;

    static constexpr const char* kRegisteredPrefix = "TypedObjectRegistry: registered ";
    static constexpr const char* kNoPlayerOptions =
        "TypedObjectRegistry: no player options object is registered";
    static constexpr const char* kNoLoadingOverlay = "TypedObjectRegistry: no loading overlay is registered";

    // The registry in the service locator; std::runtime_error when none is registered.
    static TypedObjectRegistry& Get();

    // Files the object under its type name; registering it again moves it to the end of its list.
    template <class T>
    void Register(const std::shared_ptr<T>& object) {
        static_assert(std::is_polymorphic_v<T>, "the registry keys objects by their run-time type");
        if (!object) throw std::invalid_argument("TypedObjectRegistry: cannot register a null object");
        RegisterUnder(RuntimeTypeNameKey(*object),
                      std::shared_ptr<void>(object, dynamic_cast<void*>(object.get())));
    }
    // False when the object was not registered.
    template <class T>
    bool Unregister(const T& object) {
        static_assert(std::is_polymorphic_v<T>, "the registry keys objects by their run-time type");
        return UnregisterUnder(RuntimeTypeNameKey(object), dynamic_cast<const void*>(&object));
    }

    // The live list under the name; null when nothing was ever registered under it.
    const ObjectList* GetAll(std::string_view name) const;
    // The objects listed under T's name; none when nothing was ever registered under it.
    template <class T>
    std::optional<std::vector<std::shared_ptr<T>>> GetAll() const {
        const ObjectList* list = GetAll(TypeNameKey<T>());
        if (!list) return std::nullopt;
        std::vector<std::shared_ptr<T>> typed;
        typed.reserve(list->size());
        for (const auto& object : *list) typed.push_back(std::static_pointer_cast<T>(object));
        return typed;
    }

    // The first registered player options, kept after the first answer; null (and an error) when none.
    std::shared_ptr<PlayerOptions> GetPlayerOptions();
    const std::shared_ptr<PlayerOptions>& get_CachedPlayerOptions() const { return cachedPlayerOptions_; }
    void set_CachedPlayerOptions(std::shared_ptr<PlayerOptions> options) {
        cachedPlayerOptions_ = std::move(options);
    }

    // Scene objects that are loading overlays: listed in registration order, each once; a destroyed one
    // no longer answers.
    void RegisterLoadingOverlay(platform::Object& overlay);
    // The first registered loading overlay that is alive, kept after the first answer; null (and an
    // error) when there is none.
    ILoadingOverlay* GetLoadingOverlay();

protected:
    void Awake() override;

private:
    void RegisterUnder(const std::string& key, std::shared_ptr<void> object);
    bool UnregisterUnder(const std::string& key, const void* object);

    std::optional<std::map<std::string, ObjectList, std::less<>>> objects_;
    std::shared_ptr<PlayerOptions> cachedPlayerOptions_;
    std::vector<platform::Ref<platform::Object>> loadingOverlays_;
    platform::Ref<platform::Object> cachedLoadingOverlay_;
};
