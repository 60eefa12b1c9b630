#pragma once
// Shows its target only in development builds.
#include "game/ui/tracked_view.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

class DevelopmentBuildOnlyView : public TrackedView {
public:
    platform::Ref<platform::Component> Target;

protected:
    void Awake() override;
};
