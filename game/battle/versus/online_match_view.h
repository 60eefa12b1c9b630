#pragma once
// The online match view: an animated tracked view with nothing of its own.
#include "game/ui/animated_tracked_view.h"
#include "platform/core/type_registry.h"

class OnlineMatchView : public AnimatedTrackedView {
public:
    static void RegisterType(platform::TypeRegistry& registry);
};
