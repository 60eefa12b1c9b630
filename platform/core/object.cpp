/*
 * Carries out the operations shared by runtime objects: identity, destruction, copying and
 * survival across scene loads. Destruction and survival are passed to the Runtime after the
 * argument has been checked. Copying goes through an ObjectCloner, whose record of originals and
 * clones lets InstantiateObject answer with the counterpart of the very object it was given.
 */
#include "platform/core/object.h"

#include <atomic>

#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/object_cloner.h"
#include "platform/core/scriptable_object.h"
#include "platform/core/type_name.h"
#include "platform/core/runtime.h"
#include "platform/core/transform.h"

namespace platform {
namespace {

std::atomic<int> nextInstanceId{1};

}  // namespace

// The shared pointer is only a liveness token that handles watch through weak pointers; the int in
// it is never read. It must not be shared with a longer-lived owner, or handles would go on
// reporting a destroyed object as present.
Object::Object() : instanceId_(nextInstanceId++), life_(std::make_shared<int>(0)) {}

Object::~Object() = default;

void Object::Destroy(Object* object) {
    if (!object) return;
    if (dynamic_cast<Transform*>(object)) {
        Debug::LogError("Destroy: a transform cannot be destroyed; destroy its game object instead");
        return;
    }
    // With no current runtime the request is dropped without a message.
    if (Runtime* runtime = Runtime::current()) runtime->scheduleDestroy(*object);
}

void Object::Destroy(Object* object, float delaySeconds) {
    if (!object) return;
    if (dynamic_cast<Transform*>(object)) {
        Debug::LogError("Destroy: a transform cannot be destroyed; destroy its game object instead");
        return;
    }
    if (Runtime* runtime = Runtime::current()) runtime->scheduleDestroy(*object, delaySeconds);
}

void Object::DestroyImmediate(Object* object) {
    if (!object) return;
    if (dynamic_cast<Transform*>(object)) {
        Debug::LogError("DestroyImmediate: a transform cannot be destroyed; destroy its game object instead");
        return;
    }
    Runtime::require().destroyNow(*object);
}

Object* Object::InstantiateObject(Object* original, const Placement& placement) {
    if (!original) {
        Debug::LogError("Instantiate: the original is missing or destroyed");
        return nullptr;
    }
    static constexpr const char* kCloneSuffix = "(Clone)";
    ObjectCloner cloner;
    if (auto* asset = dynamic_cast<ScriptableObject*>(original)) {
        ScriptableObject* copy = cloner.cloneScriptableObject(*asset);
        if (!copy) return nullptr;
        copy->setName(asset->name() + kCloneSuffix);
        // Woken after naming, so code that runs on waking already sees the "(Clone)" name.
        copy->wake();
        return copy;
    }
    const GameObject* source = dynamic_cast<GameObject*>(original);
    if (!source) {
        // A component cannot be copied alone, so its game object and everything below it is
        // copied.
        if (auto* component = dynamic_cast<Component*>(original)) source = &component->gameObject();
    }
    if (!source) {
        Debug::LogError("Instantiate: objects of type '" + TypeName(typeid(*original)) + "' cannot be copied");
        return nullptr;
    }
    Runtime& runtime = Runtime::require();
    // The build stays open until name, parent and pose are set, so scripts in the copy do not wake
    // in a half-placed object.
    runtime.beginBuild();
    GameObject& copy = cloner.cloneHierarchy(*source, false);
    copy.setName(source->name() + kCloneSuffix);
    Transform& t = copy.transform();
    // Parent before pose: position and rotation are world values and have to be worked out against
    // the final parent.
    if (placement.parent) t.SetParent(placement.parent, placement.worldPositionStays);
    if (placement.position) t.setPosition(*placement.position);
    if (placement.rotation) t.setRotation(*placement.rotation);
    runtime.endBuild();
    // For a component this is its counterpart in the copy, or null when that component could not
    // be copied.
    return cloner.cloneOf(original);
}

void Object::DontDestroyOnLoad(Object* object) {
    // A null argument fails both casts, so the call then does nothing.
    GameObject* target = dynamic_cast<GameObject*>(object);
    if (!target) {
        if (auto* component = dynamic_cast<Component*>(object)) target = &component->gameObject();
    }
    if (target) Runtime::require().dontDestroyOnLoad(*target);
}

std::vector<Object*> Object::ActiveObjects() {
    Runtime* runtime = Runtime::current();
    return runtime ? runtime->activeObjects() : std::vector<Object*>{};
}

}  // namespace platform
