/*
 * Keeps the instances of one prefab and hands them out again after use. Take reuses the first idle
 * instance or, below the limit, calls Create; MakeAvailable takes one back, switches it off and
 * parks it under an inactive container object. The instance itself carries the available_,
 * returning_ and pool_ fields, and TOPoolableObject's destruction handling relies on the last two.
 * The handles in instances_ can read null once their object is destroyed, so loops test them
 * before use.
 */
#include "game/framework/to_prefab_pool.h"

#include <algorithm>

#include "game/framework/game_object_util.h"
#include "game/framework/to_object_pool.h"
#include "platform/core/transform.h"

TOPrefabPool::~TOPrefabPool() {
    // Instances outliving their pool must not reach back into it.
    for (const platform::Ref<TOPoolableObject>& instance : instances_)
        if (TOPoolableObject* live = instance.get()) live->pool_ = nullptr;
}

platform::Transform* TOPrefabPool::container() const {
    platform::GameObject* object = container_.get();
    return object ? &object->transform() : nullptr;
}

// Makes the container on first need, and again if the old one was destroyed. Being inactive, it
// keeps whatever is parked under it inactive in the hierarchy too.
platform::Transform& TOPrefabPool::EnsureContainer() {
    if (platform::Transform* existing = container()) return *existing;
    const platform::Ref<platform::GameObject> made =
        platform::GameObject::Create(std::string(kContainerPrefix) + prefab_->gameObject().name());
    made->SetActive(false);
    if (prefab_->keepAcrossScenes) platform::Object::DontDestroyOnLoad(made.get());
    container_ = made;
    return made->transform();
}

platform::GameObject* TOPrefabPool::Take(const std::optional<platform::Vector3>& position,
                                         const std::optional<platform::Quaternion>& rotation) {
    EnsureContainer();
    const platform::Transform& prefabTransform = prefab_->transform();
    for (const platform::Ref<TOPoolableObject>& ref : instances_) {
        TOPoolableObject* instance = ref.get();
        if (!instance || !instance->available_) continue;
        platform::Transform& transform = instance->transform();
        // Placed before MakeUnavailable, so that scripts woken there see the new position. The
        // scale is reset to the prefab's, undoing what the last user set.
        transform.setPosition(position.value_or(prefabTransform.position()));
        transform.setRotation(rotation.value_or(prefabTransform.rotation()));
        transform.setLocalScale(prefabTransform.localScale());
        ++instance->useCount_;
        MakeUnavailable(*instance);
        return &instance->gameObject();
    }
    // With poolLimit 10, size 9 still allows a tenth instance; size 10 gives null, which
    // TOObjectPool answers with an unpooled copy.
    if (size() >= prefab_->poolLimit) return nullptr;
    TOPoolableObject* made = Create(position, rotation);
    return made ? &made->gameObject() : nullptr;
}

TOPoolableObject* TOPrefabPool::Create(const std::optional<platform::Vector3>& position,
                                       const std::optional<platform::Quaternion>& rotation) {
    const platform::Ref<platform::GameObject> original(&prefab_->gameObject());
    const platform::Ref<platform::GameObject> copy =
        position && rotation ? platform::Object::Instantiate(original, *position, *rotation)
                             : platform::Object::Instantiate(original);
    TOPoolableObject* instance = copy ? copy->GetComponent<TOPoolableObject>().get() : nullptr;
    if (!instance) return nullptr;
    instance->createdByPool_ = true;
    instance->pool_ = this;
    instance->available_ = false;
    instance->serialNumber_ = TOObjectPool::NextSerial();
    ++instance->useCount_;
    if (prefab_->keepAcrossScenes) platform::Object::DontDestroyOnLoad(copy.get());
    instances_.emplace_back(instance);
    // Sent last, so that handlers find the pool, serial number and use count already set.
    copy->BroadcastMessage(kCreatedMessage);
    return instance;
}

void TOPrefabPool::MakeUnavailable(TOPoolableObject& instance) {
    instance.available_ = false;
    // Out of the inactive container first: under it the object could not be active in the
    // hierarchy, and the start message below would be held back.
    instance.transform().SetParent(nullptr, false);
    platform::GameObject& object = instance.gameObject();
    GameObjectUtil::SetActiveIfChanged(object, true);
    if (instance.lifecycleMessages) {
        object.BroadcastMessage(kWakeMessage);
        if (object.activeInHierarchy() && instance.woken_) object.BroadcastMessage(kStartMessage);
    }
    if (instance.activationMessages) object.BroadcastMessage(kActivateMessage);
}

void TOPrefabPool::MakeAvailable(TOPoolableObject& instance) {
    instance.available_ = true;
    // The destruction message sent by Deactivate reaches HandleDestroy, which then only clears
    // this mark. Without the mark, the return would count as real destruction and drop the
    // instance from the pool. It stays unset when lifecycleMessages is off, as no message would
    // clear it and a real destruction later would pass for a return.
    if (instance.lifecycleMessages) instance.returning_ = true;
    instance.transform().SetParent(nullptr, false);
    Deactivate(instance.gameObject(), instance, true);
    instance.transform().SetParent(&EnsureContainer(), false);
}

// Works from the leaves up: pooled children go back to their own pools, the others get the
// messages chosen by the top object's settings. Only the top object is switched off here, so those
// others keep their own active flags for the next use.
void TOPrefabPool::Deactivate(platform::GameObject& object, const TOPoolableObject& settings, bool top) {
    // A snapshot, because MakeAvailable moves pooled children elsewhere while the loop below runs.
    std::vector<platform::Ref<platform::GameObject>> children;
    platform::Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i)
        children.emplace_back(&transform.GetChild(i).gameObject());
    for (const platform::Ref<platform::GameObject>& ref : children) {
        platform::GameObject* child = ref.get();
        if (!child) continue;
        TOPoolableObject* pooled = child->GetComponent<TOPoolableObject>().get();
        if (pooled && pooled->pool_)
            pooled->pool_->MakeAvailable(*pooled);
        else
            Deactivate(*child, settings, false);
    }
    // Sent while the object is not yet switched off, and to this object alone, since the recursion
    // has already dealt with the children.
    if (settings.lifecycleMessages) object.SendMessage(kDestroyMessage);
    if (settings.activationMessages) object.SendMessage(kDeactivateMessage);
    if (top) GameObjectUtil::SetActiveIfChanged(object, false);
}

void TOPrefabPool::Forget(const TOPoolableObject& instance) {
    std::erase_if(instances_,
                  [&](const platform::Ref<TOPoolableObject>& ref) { return ref.get() == &instance; });
}

std::vector<TOPoolableObject*> TOPrefabPool::Live(bool onlyInUse) const {
    std::vector<TOPoolableObject*> live;
    for (const platform::Ref<TOPoolableObject>& ref : instances_) {
        TOPoolableObject* instance = ref.get();
        // With three existing instances, one of them available, onlyInUse gives two; without it
        // all three are listed.
        if (instance && !(onlyInUse && instance->available_)) live.push_back(instance);
    }
    return live;
}

void TOPrefabPool::DestroyAll() {
    for (const platform::Ref<TOPoolableObject>& ref : instances_) {
        if (TOPoolableObject* instance = ref.get()) {
            // Cleared first, so that the instance's HandleDestroy does not call Forget and erase
            // from instances_ under this loop.
            instance->pool_ = nullptr;
            platform::Object::Destroy(&instance->gameObject());
        }
    }
    instances_.clear();
    if (platform::GameObject* object = container_.get()) platform::Object::Destroy(object);
    container_ = nullptr;
}
