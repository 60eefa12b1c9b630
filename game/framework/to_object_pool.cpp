/*
 * Routes creation and destruction either to a TOPrefabPool or to the engine, depending on whether
 * the object carries TOPoolableObject. Pools sit in one static map keyed by the prefab object's
 * instance ID and are made on first use. Instantiate and InstantiateAt both go through Make, which
 * asks the pool first; Destroy follows the instance's own pool_ pointer, so it needs no prefab.
 */
#include "game/framework/to_object_pool.h"

#include <string>
#include <vector>

#include "platform/core/debug.h"
#include "platform/core/transform.h"

TOPrefabPool& TOObjectPool::PoolOf(TOPoolableObject& prefab) {
    std::unique_ptr<TOPrefabPool>& pool = pools_[prefab.gameObject().GetInstanceID()];
    if (!pool) pool = std::make_unique<TOPrefabPool>(prefab);
    return *pool;
}

platform::GameObject* TOObjectPool::Make(platform::GameObject& prefab,
                                         const std::optional<platform::Vector3>& position,
                                         const std::optional<platform::Quaternion>& rotation) {
    const platform::Ref<platform::GameObject> original(&prefab);
    TOPoolableObject* settings = prefab.GetComponent<TOPoolableObject>().get();
    if (!settings) {
        const platform::Ref<platform::GameObject> copy =
            position && rotation ? platform::Object::Instantiate(original, *position, *rotation)
                                 : platform::Object::Instantiate(original);
        return copy.get();
    }
    // Take gives null at the pool's limit, or when no pooled copy could be made.
    if (platform::GameObject* taken = PoolOf(*settings).Take(position, rotation)) return taken;
    // A full pool: an ordinary copy without the component.
    const platform::Ref<platform::GameObject> copy =
        platform::Object::Instantiate(original, position.value_or(platform::Vector3::zero()),
                                      rotation.value_or(platform::Quaternion::identity()));
    if (!copy) return nullptr;
    if (TOPoolableObject* component = copy->GetComponent<TOPoolableObject>().get()) {
        if (component->keepAcrossScenes) platform::Object::DontDestroyOnLoad(copy.get());
        component->createdByPool_ = true;
        // With the component gone, a later Destroy treats the copy as an ordinary object.
        platform::Object::DestroyImmediate(component);
    }
    return copy.get();
}

platform::GameObject* TOObjectPool::Instantiate(platform::GameObject& prefab) {
    return Make(prefab, std::nullopt, std::nullopt);
}

platform::GameObject* TOObjectPool::InstantiateAt(platform::GameObject& prefab,
                                                  const platform::Vector3& position,
                                                  const platform::Quaternion& rotation) {
    return Make(prefab, position, rotation);
}

void TOObjectPool::Destroy(platform::GameObject& object) {
    TOPoolableObject* component = object.GetComponent<TOPoolableObject>().get();
    if (!component) {
        // Children are released one by one, so that pooled ones go back to their pools instead of
        // dying with this object. The list is gathered first because detaching changes the child
        // indexes.
        std::vector<platform::Ref<platform::GameObject>> children;
        platform::Transform& transform = object.transform();
        for (int i = 0; i < transform.childCount(); ++i)
            children.emplace_back(&transform.GetChild(i).gameObject());
        for (const platform::Ref<platform::GameObject>& ref : children)
            if (platform::GameObject* child = ref.get()) child->transform().SetParent(nullptr, true);
        for (const platform::Ref<platform::GameObject>& ref : children)
            if (platform::GameObject* child = ref.get()) Destroy(*child);
        platform::Object::Destroy(&object);
        return;
    }
    if (component->pool_) {
        component->pool_->MakeAvailable(*component);
        return;
    }
    // An instance whose pool was destroyed or reset still has createdByPool_ set and goes without
    // a warning.
    if (!component->createdByPool_)
        platform::Debug::LogWarning(std::string(kNotFromPool) + object.name() + kNotFromPoolEnd);
    platform::Object::Destroy(&object);
}

void TOObjectPool::Preload(platform::GameObject& prefab) {
    TOPoolableObject* settings = prefab.GetComponent<TOPoolableObject>().get();
    if (!settings) {
        platform::Debug::LogWarning(std::string(kNoComponent) + prefab.name() + kNoComponentEnd);
        return;
    }
    TOPrefabPool& pool = PoolOf(*settings);
    // Only the shortfall is made: preloadCount 5 with a pool size of 2 gives 3; with a size of 5
    // it gives 0 and nothing happens.
    const int missing = settings->preloadCount - pool.size();
    if (missing <= 0) return;
    preloading_ = true;
    try {
        for (int i = 0; i < missing; ++i) {
            if (TOPoolableObject* made = pool.Create(std::nullopt, std::nullopt)) {
                // Marked before MakeAvailable, whose messages may run scripts that read it.
                made->preloaded_ = true;
                pool.MakeAvailable(*made);
            }
        }
    } catch (...) {
        // Cleared on failure too, or Preloading would stay true after the exception.
        preloading_ = false;
        throw;
    }
    preloading_ = false;
}

void TOObjectPool::DestroyPool(platform::GameObject& prefab) {
    const auto it = pools_.find(prefab.GetInstanceID());
    if (it == pools_.end()) return;
    // Must come before the erase, as the pool's destructor only detaches its instances and
    // destroys none.
    it->second->DestroyAll();
    pools_.erase(it);
}

void TOObjectPool::Reset() {
    // Clearing runs the pool destructors, which null the pool_ of live instances; a later Destroy
    // then really destroys such an instance.
    pools_.clear();
}
