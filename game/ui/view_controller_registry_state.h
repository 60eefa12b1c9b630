#pragma once

// The registry's state record: the registered objects and whether the list was cleared once.

#include <vector>

#include "platform/core/game_object.h"

struct ViewControllerRegistryState {
    std::vector<platform::Ref<platform::GameObject>> Entries;
    bool Initialized = false;

    void Init() {
        Entries.clear();
        Initialized = true;
    }
};
