/*
 * Ties an instance's destruction to its pool and passes pool-wide requests on to that pool.
 * HandleDestroy serves two events told apart by returning_: the message a pool sends on a return,
 * which must leave the instance usable, and real destruction, which drops it from the pool and
 * calls the final destruction methods.
 */
#include "game/framework/to_poolable_object.h"

#include "game/framework/reflection_util.h"
#include "game/framework/to_prefab_pool.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace {

// Calls the final destruction method on every script of the object, then on children that are not
// pooled objects of their own.
void CallFinalDestroy(platform::GameObject& object) {
    for (const platform::Ref<platform::Behaviour>& script : object.GetComponents<platform::Behaviour>()) {
        if (platform::Behaviour* behaviour = script.get())
            ReflectionUtil::InvokeMethod(*behaviour, TOPrefabPool::kFinalDestroyMethod);
    }
    // A child with its own TOPoolableObject is skipped with all below it, since its own
    // HandleDestroy makes these calls.
    platform::Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i) {
        platform::GameObject& child = transform.GetChild(i).gameObject();
        if (!child.GetComponent<TOPoolableObject>()) CallFinalDestroy(child);
    }
}

}  // namespace

void TOPoolableObject::RegisterType(platform::TypeRegistry& registry) {
    // Registering HandleDestroy under the pool's message name is what lets that message reach a
    // private method.
    registry.add<TOPoolableObject>("TOPoolableObject")
        .field("poolLimit", &TOPoolableObject::poolLimit)
        .field("preloadCount", &TOPoolableObject::preloadCount)
        .field("keepAcrossScenes", &TOPoolableObject::keepAcrossScenes)
        .field("lifecycleMessages", &TOPoolableObject::lifecycleMessages)
        .field("activationMessages", &TOPoolableObject::activationMessages)
        .method(TOPrefabPool::kDestroyMessage, &TOPoolableObject::HandleDestroy,
                platform::kInstance | platform::kNonPublic)
        .metadata("componentMenu", kComponentMenu);
}

void TOPoolableObject::HandleDestroy() {
    if (!returning_) {
        if (pool_) pool_->Forget(*this);
        pool_ = nullptr;
        CallFinalDestroy(gameObject());
    }
    // Uses up the mark of one return, so that a real destruction later does the full work.
    returning_ = false;
}

int TOPoolableObject::ReturnAllToPool() {
    if (!pool_) return 0;
    // Live gives a separate list, so the pool's own may change while the loop runs.
    const std::vector<TOPoolableObject*> inUse = pool_->Live(true);
    for (TOPoolableObject* instance : inUse) pool_->MakeAvailable(*instance);
    return static_cast<int>(inUse.size());
}

std::vector<TOPoolableObject*> TOPoolableObject::LiveInstances(bool onlyInUse) const {
    return pool_ ? pool_->Live(onlyInUse) : std::vector<TOPoolableObject*>{};
}
