#include "platform/core/object.h"

#include <atomic>

#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/transform.h"

namespace platform {
namespace {

std::atomic<int> nextInstanceId{1};

}  // namespace

Object::Object() : instanceId_(nextInstanceId++), life_(std::make_shared<int>(0)) {}

Object::~Object() = default;

void Object::Destroy(Object* object) {
    if (!object) return;
    if (dynamic_cast<Transform*>(object)) {
        Debug::LogError("Destroy: a transform cannot be destroyed; destroy its game object instead");
        return;
    }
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

void Object::DontDestroyOnLoad(Object* object) {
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
