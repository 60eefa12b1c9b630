#pragma once

// The view list's state record (held by the view controller registry): the registered objects and
// whether the list was reset once. Its owner resets it when it wakes and the flag is still false.

#include <vector>

#include "platform/core/game_object.h"

struct ViewListState {
    std::vector<platform::Ref<platform::GameObject>> Entries;
    bool Initialized = false;

    void Reset() {
        Entries.clear();
        Initialized = true;
    }
};
