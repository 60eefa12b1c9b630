#pragma once

// The start object's hand-over: instantiates a fixed resource prefab and configures it from the start
// object (for now: the copy is parented under it).

#include "platform/core/game_object.h"
#include "platform/core/object.h"

class StartObjectSetup {
public:
    StartObjectSetup() = delete;

    static constexpr const char* kPrefabPath = "Prefabs/StartObjectSetup";
    // The configured copy's name: the start-up object the boot's last step destroys.
    static constexpr const char* kInstanceName = "StartObjectSetup";

    // None when there is no start object or no prefab at the path.
    static platform::Ref<platform::GameObject> Configure(platform::GameObject* startObject);
};
