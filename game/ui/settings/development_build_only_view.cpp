/*
 * Sets the target's active state on waking, from the kind of build; an unset target is ignored.
 */
#include "game/ui/settings/development_build_only_view.h"

#include "game/framework/game_object_util.h"
#include "platform/core/build_info.h"

void DevelopmentBuildOnlyView::Awake() {
    TrackedView::Awake();
    if (Target) GameObjectUtil::SetActiveIfChanged(Target->gameObject(), platform::BuildInfo::isDebugBuild());
}
