/*
 * Tweens a canvas group's alpha to 1 or 0 and sets the panel object's active state to match when
 * the tween completes.
 */
#include "game/screens/menu/fade_panel.h"

#include "game/framework/game_object_util.h"
#include "platform/core/game_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"

void FadePanel::FadeShow(bool show) {
    if (show) GameObjectUtil::SetActiveIfChanged(gameObject(), true);
    if (!Group) return;
    const float from = Group->alpha;
    platform::GameObject& target = Group->gameObject();
    platform::Tween::Cancel(target);
    platform::Ref<platform::CanvasGroup> group = Group;
    platform::Ref<FadePanel> self(this);
    // The duration does not shrink with the distance left: a default fade-out from alpha 0.5 still
    // takes 1.25 s.
    platform::Tween::Value(target, from, show ? 1.0f : 0.0f, show ? FadeInTime : FadeOutTime)
        .setEase(Ease)
        .setOnUpdate([group](float alpha) {
            if (group) group->alpha = alpha;
        })
        .setOnComplete([self, show] {
            if (self) GameObjectUtil::SetActiveIfChanged(self->gameObject(), show);
        });
}
