/*
 * Passes one visibility flag on to the overlay's parts, each of which may be left unset.
 */
#include "game/debug/views/activity_overlay_view.h"

#include "game/framework/game_object_util.h"
#include "platform/core/build_info.h"
#include "platform/core/game_object.h"
#include "platform/tween/tween.h"

void ActivityOverlayView::SetVisible(bool visible) {
    if (OverlayRoot) {
        platform::GameObject& root = OverlayRoot->gameObject();
        GameObjectUtil::SetActiveIfChanged(root, visible);
        // Runs on every hide call, even when the root was inactive already; showing leaves tweens
        // alone.
        if (!visible) platform::Tween::Cancel(root);
    }
    if (!platform::BuildInfo::isDebugBuild()) return;
    if (DebugLabel) GameObjectUtil::SetActiveIfChanged(DebugLabel->gameObject(), visible);
    if (DebugBehaviour) DebugBehaviour->setEnabled(visible);
}
