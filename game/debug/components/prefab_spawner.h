#pragma once
// Places the spawner's prefab for the application root: the copy's settings take the two references
// of the source object's spawn source, and the copy is activated.
#include <string>

#include "game/framework/base_behaviour.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
class TypeRegistry;
}  // namespace platform

// On the object the application root makes for the spawner: what the placed prefab is to use.
class PrefabSpawnSource : public platform::Behaviour {
public:
    platform::Ref<platform::Object> firstReference;
    platform::Ref<platform::Object> secondReference;
};

// On the spawner's prefab, filled by PrefabSpawner::SpawnFor.
class SpawnedPrefabSettings : public platform::Behaviour {
public:
    platform::Ref<platform::Object> firstReference;
    std::string text;
    int number = 0;
    platform::Ref<platform::Object> secondReference;
    bool firstFlag = false;
    bool secondFlag = false;
    bool thirdFlag = false;
    bool lastFlag = true;
};

class PrefabSpawner : public BaseBehaviour {
public:
    // The active copy, or none when the prefab is missing (logged). A source without a spawn source
    // raises MissingReferenceError.
    static platform::Ref<platform::GameObject> SpawnFor(platform::GameObject& source);

    static void RegisterTypes(platform::TypeRegistry& registry);
};
