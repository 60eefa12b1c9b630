#pragma once
// The activity overlay's view: the overlay root and, in development builds only, a debug label and
// the behaviour that fills it.
#include "game/ui/bound_view.h"
#include "platform/core/behaviour.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

class ActivityOverlayView : public BoundView {
public:
    platform::Ref<platform::Component> OverlayRoot;
    platform::Ref<platform::Component> DebugLabel;
    platform::Ref<platform::Behaviour> DebugBehaviour;

    // Hiding the root also cancels its running tweens. The debug parts follow only in a development
    // build; other builds never touch them.
    void SetVisible(bool visible);
};
