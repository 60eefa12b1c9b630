#pragma once

// Alpha, interactivity and raycast blocking for an object and everything below it. The groups of an
// object are its own and its ancestors' enabled ones, up to and including the first that ignores its
// parents' groups.

#include "platform/core/behaviour.h"

namespace platform {

class GameObject;
class Tween;

class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Whether every group of the object lets it be interacted with, or hit by raycasts.
    static bool GroupsAllowInteraction(const GameObject& object);
    static bool GroupsBlockRaycasts(const GameObject& object);
    // The product of the groups' alphas.
    static float GroupAlpha(const GameObject& object);

    // A value tween of the alpha to `to` on the group's own object; the caller sets ease and completion.
    Tween& TweenAlpha(float to, float seconds);
};

}  // namespace platform
