/*
 * Unloads the bundle, then runs the listeners from a moved-out list, so a handler that adds
 * another listener does not disturb the loop.
 */
#include "game/data/loaded_bundle.h"

void LoadedBundle::Unload() {
    if (bundle) bundle->Unload(false);
    auto handlers = std::move(unloaded_);
    unloaded_.clear();
    for (const auto& handler : handlers)
        if (handler) handler();
}
