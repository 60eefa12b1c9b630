/*
 * Answers group questions by walking from the object up to the root and folding in the enabled
 * groups met on the way. The two flag queries stop at the first group that says no; the alpha
 * query visits them all and multiplies. With no group the answers stay true, true and 1.
 */
#include "platform/ui/canvas_group.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"

namespace platform {

namespace {

// The groups of the object, nearest first, while visit answers true.
template <class Visit>
void ForGroups(const GameObject& object, Visit visit) {
    for (const Transform* at = &object.transform(); at; at = at->parent()) {
        for (const Ref<CanvasGroup>& group : at->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!visit(*group)) return;
            // Tested after the visit, so the group that cuts off its parents still counts itself.
            if (group->ignoreParentGroups) return;
        }
    }
}

}  // namespace

bool CanvasGroup::GroupsAllowInteraction(const GameObject& object) {
    bool allowed = true;
    ForGroups(object, [&](const CanvasGroup& group) { return allowed = group.interactable; });
    return allowed;
}

bool CanvasGroup::GroupsBlockRaycasts(const GameObject& object) {
    bool blocks = true;
    ForGroups(object, [&](const CanvasGroup& group) { return blocks = group.blocksRaycasts; });
    return blocks;
}

float CanvasGroup::GroupAlpha(const GameObject& object) {
    float alpha = 1.0f;
    ForGroups(object, [&](const CanvasGroup& group) {
        alpha *= group.alpha;
        return true;
    });
    return alpha;
}

Tween& CanvasGroup::TweenAlpha(float to, float seconds) {
    Ref<CanvasGroup> self(this);
    return Tween::Value(gameObject(), alpha, to, seconds).setOnUpdate([self](float value) {
        // The tween can outlive the group; updates are then dropped.
        if (self) self->alpha = value;
    });
}

}  // namespace platform
