#pragma once

// The pool of one prefab: the instances it made (in use or parked) and the hidden container that holds
// the parked ones. It follows the settings of the prefab's TOPoolableObject.

#include <optional>
#include <string>
#include <vector>

#include "game/framework/to_poolable_object.h"
#include "platform/core/game_object.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

class TOPrefabPool {
public:
    static constexpr const char* kContainerPrefix = "Pool_";
    // Broadcast to the instance and its descendants.
    static constexpr const char* kCreatedMessage = "OnPoolCreated";
    static constexpr const char* kWakeMessage = "OnPoolAwake";
    static constexpr const char* kStartMessage = "OnPoolStart";
    static constexpr const char* kActivateMessage = "OnPoolEnable";
    // Sent to each object taken back.
    static constexpr const char* kDestroyMessage = "OnPoolDestroy";
    static constexpr const char* kDeactivateMessage = "OnPoolDisable";
    // A non-public method of the scripts of an instance destroyed for good.
    static constexpr const char* kFinalDestroyMethod = "OnPoolFinalDestroy";

    explicit TOPrefabPool(TOPoolableObject& prefab) : prefab_(&prefab) {}
    ~TOPrefabPool();
    TOPrefabPool(const TOPrefabPool&) = delete;
    TOPrefabPool& operator=(const TOPrefabPool&) = delete;

    // A parked or new instance; null when the pool is full.
    platform::GameObject* Take(const std::optional<platform::Vector3>& position,
                               const std::optional<platform::Quaternion>& rotation);
    // A new instance, in use.
    TOPoolableObject* Create(const std::optional<platform::Vector3>& position,
                             const std::optional<platform::Quaternion>& rotation);
    void MakeAvailable(TOPoolableObject& instance);
    void Forget(const TOPoolableObject& instance);
    // Destroys every instance and the container.
    void DestroyAll();

    int size() const { return static_cast<int>(instances_.size()); }
    std::vector<TOPoolableObject*> Live(bool onlyInUse) const;
    platform::Transform* container() const;
    const TOPoolableObject& prefab() const { return *prefab_; }

private:
    platform::Transform& EnsureContainer();
    void MakeUnavailable(TOPoolableObject& instance);
    void Deactivate(platform::GameObject& object, const TOPoolableObject& settings, bool top);

    platform::Ref<TOPoolableObject> prefab_;
    std::vector<platform::Ref<TOPoolableObject>> instances_;
    platform::Ref<platform::GameObject> container_;
};
