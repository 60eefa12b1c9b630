/*
 * Splits a clip's start in two: Begin records the side and turns the presentation off, and the
 * next Update places the rig, plays the clip and turns the own camera on. Stop reverses this.
 */
#include "game/battle_fx/battle_side_clip_player.h"

#include "game/battle_fx/battle_clip_rig.h"
#include "game/battle_fx/battle_fx_names.h"
#include "game/framework/debug_log.h"
#include "platform/render/camera.h"

void BattleSideClipPlayer::Start() {
    animation_ = GetComponent<platform::Animation>();
    own_ = GetComponent<platform::Camera>();
    state_ = kIdle;
}

void BattleSideClipPlayer::Begin(int side) {
    side_ = side;
    BattleClipRig::SetEnabled(BattleClipRig::Presentation(presentation_), false);
    state_ = kWaiting;
}

void BattleSideClipPlayer::Stop() {
    if (animation_) animation_->Stop();
    BattleClipRig::SetEnabled(BattleClipRig::Presentation(presentation_), true);
    BattleClipRig::SetEnabled(own_, false);
    state_ = kIdle;
}

void BattleSideClipPlayer::Update() {
    // Nothing here leaves kPlaying by itself; it lasts until Stop, or until another Begin queues a
    // new start.
    if (state_ != kWaiting) return;
    BattleClipRig::PlaceFacing(transform(), side_);
    // Without a clip or animation the camera is still switched on.
    if (animation_ && clip_) {
        BattleClipRig::AddAndPlay(*animation_, clip_);
        DebugLog::Log(BattleFxNames::kSideClipLog + clip_->name());
    }
    BattleClipRig::SetEnabled(own_, true);
    state_ = kPlaying;
}
