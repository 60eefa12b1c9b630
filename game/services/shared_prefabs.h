#pragma once

// The program's shared persistent objects, made once from three resource prefabs and kept across scene
// loads. The third carries the shared effect source that the sound manager and cue players look for.

#include "platform/core/game_object.h"
#include "platform/core/object.h"

class SharedPrefabs {
public:
    SharedPrefabs() = delete;

    static constexpr const char* kPaths[3] = {"Prefabs/SharedSystems", "Prefabs/SharedCanvas",
                                              "Prefabs/SharedEffectSource"};
    static constexpr const char* kNames[3] = {"SharedSystems", "SharedCanvas", "SharedEffectSource"};
    // The name of the object that carries the shared effect source.
    static constexpr const char* kEffectSourceName = kNames[2];

    // Creates the objects unless done already in this runtime. A path without a prefab raises
    // std::runtime_error naming it; the objects made before it stay and the next call tries again.
    static void EnsureCreated();
    static bool get_Created();
    static const platform::Ref<platform::GameObject>& get_First();
};
