#pragma once
// Marks an effect prefab that is placed under the scene's attach object instead of at an event's
// position.
#include "platform/core/behaviour.h"
#include "platform/core/type_registry.h"

class AttachedSceneEffect : public platform::Behaviour {
public:
    static void RegisterType(platform::TypeRegistry& registry) {
        if (registry.find<AttachedSceneEffect>()) return;
        registry.add<AttachedSceneEffect>("AttachedSceneEffect").base<platform::Behaviour>();
    }
};
