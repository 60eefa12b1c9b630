#pragma once
// What the battle clip players share: the cached presentation behaviour, placing a rig under a
// fighter, swapping the presentation for the rig's own behaviour and starting a clip.
#include <memory>

#include "platform/anim/animation.h"
#include "platform/anim/animation_clip.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/math/vector3.h"

class BattleClipRig {
public:
    // The kind-4 behaviour, fetched again when the cached one is gone.
    static platform::Ref<platform::Behaviour> Presentation(platform::Ref<platform::Behaviour>& cache);
    // The local side, 0 outside battle.
    static int LocalSide();
    // (-x, 0, z) of the side's ground bone; the origin when the battle has no such record.
    static platform::Vector3 GroundPosition(int side);
    // At the side's ground position, unrotated, unit scale; turned about its own y for local side 1.
    static void PlaceFacing(platform::Transform& rig, int side);
    static void TurnForLocalSide(platform::Transform& rig);
    static void SetEnabled(const platform::Ref<platform::Behaviour>& behaviour, bool enabled);
    // Presentation off, own behaviour on.
    static void SwapIn(platform::Ref<platform::Behaviour>& cache, const platform::Ref<platform::Behaviour>& own);
    static void SwapOut(platform::Ref<platform::Behaviour>& cache, const platform::Ref<platform::Behaviour>& own);
    // Adds the clip under its own name and plays it, stopping the rest of its layer.
    static void AddAndPlay(platform::Animation& animation, const std::shared_ptr<platform::AnimationClip>& clip);
};
