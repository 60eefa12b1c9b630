/*
 * Drives a clip through a small state machine: Initialize queues it, Update starts it through
 * Play, and later updates keep its speed in step with the battle scene. The clip's own end leads
 * to kFinished, while the end event stops it and leads to kIdle. Both ways swap the presentation
 * back in place of the own camera. lastSpeed_ holds the speed last applied, so the animation
 * states are touched only on a change.
 */
#include "game/battle_fx/battle_speed_clip_player.h"

#include "game/battle/battle_scene_controller.h"
#include "game/battle_fx/battle_clip_rig.h"
#include "game/battle_fx/battle_fx_names.h"
#include "game/services/battle_event_hub.h"
#include "platform/core/game_object.h"
#include "platform/math/quaternion.h"

namespace {

float GameSpeed() {
    // With no battle scene the clip runs at normal speed, and PhaseDone likewise reports false.
    const platform::Ref<BattleSceneController> scene = BattleSceneController::get_Instance();
    return scene ? scene->get_GameSpeed() : 1.0f;
}

bool PhaseDone() {
    const platform::Ref<BattleSceneController> scene = BattleSceneController::get_Instance();
    return scene && scene->get_PhaseDone();
}

}  // namespace

void BattleSpeedClipPlayer::Start() {
    presentation_ = nullptr;
    animation_ = GetComponent<platform::Animation>();
    own_ = GetComponent<platform::Camera>();
    state_ = kIdle;
    lastSpeed_ = 1.0f;
    // The handler captures this, so the subscription must be disposed before the object goes,
    // which OnDestroy does.
    subscription_ = BattleEventHub::get_Instance().Subscribe(BattleFxNames::kSpeedClipEndEvent, [this](int, const void*, int) {
        if (animation_) animation_->Stop();
        BattleClipRig::SwapOut(presentation_, own_);
        state_ = kIdle;
    });
}

void BattleSpeedClipPlayer::Initialize(float value, int side) {
    value_ = value;
    side_ = side;
    state_ = kWaiting;
}

void BattleSpeedClipPlayer::InitializeCentred(float value, int side) {
    Initialize(value, side);
    // Play clears this flag once used, so a later plain Initialize is not centred.
    centreOnce_ = true;
}

void BattleSpeedClipPlayer::ApplySpeed(float speed, bool playingOnly) {
    if (!animation_) return;
    for (platform::AnimationState* state : animation_->states()) {
        if (!playingOnly || state->playing()) state->setSpeed(speed);
    }
}

void BattleSpeedClipPlayer::Update() {
    if (state_ == kWaiting) {
        if (Play()) {
            lastSpeed_ = GameSpeed();
            // At the start every state gets the speed, playing or not; later changes reach only
            // the playing ones.
            ApplySpeed(lastSpeed_, false);
            state_ = kPlaying;
        }
    } else if (state_ == kPlaying) {
        if (!animation_ || !animation_->isPlaying()) {
            BattleClipRig::SwapOut(presentation_, own_);
            state_ = kFinished;
            return;
        }
        // A finished phase wins over speedOne_, which wins over the game speed. At game speed 2
        // the target is 2, with speedOne_ it is 1, and once the phase is done it is 0.
        const float target = PhaseDone() ? 0.0f : speedOne_ ? 1.0f : GameSpeed();
        if (target != lastSpeed_) {
            ApplySpeed(target, true);
            lastSpeed_ = target;
        }
    }
}

bool BattleSpeedClipPlayer::Play() {
    if (const platform::Ref<platform::Behaviour> presentation = BattleClipRig::Presentation(presentation_))
        presentationCamera_ = presentation->gameObject().GetComponentInChildren<platform::Camera>(true);
    ownCamera_ = gameObject().GetComponentInChildren<platform::Camera>(true);

    platform::Transform& rig = transform();
    rig.setPosition(BattleClipRig::GroundPosition(side_));
    rig.setRotation(platform::Quaternion::identity());
    if (centreOnce_) {
        const platform::Vector3 here = rig.position();
        // The other side is 1 - side_, so sides must be 0 or 1. Ground x of -1 and 3 puts the rig
        // at 1.
        const platform::Vector3 other = BattleClipRig::GroundPosition(1 - side_);
        rig.setPosition({(here.x + other.x) * 0.5f, (here.y + other.y) * 0.5f, (here.z + other.z) * 0.5f});
        centreOnce_ = false;
    }
    // Mirrored for the far side, so the authored move reads the same way round.
    rig.setLocalScale({side_ == BattleClipRig::LocalSide() ? 1.0f : -1.0f, 1.0f, 1.0f});
    BattleClipRig::TurnForLocalSide(rig);
    if (animation_ && clip_) BattleClipRig::AddAndPlay(*animation_, clip_);
    BattleClipRig::SwapIn(presentation_, own_);
    return true;
}

void BattleSpeedClipPlayer::OnDestroy() {
    subscription_.Dispose();
    BaseBehaviour::OnDestroy();
}
