/*
 * Steps a two-shot sequence from Update: Begin turns the presentation off and waits, the next
 * update plays the first shot, and a hub event allows the second. Stop can end it from any state
 * and gives the view back to the presentation. Initialize must supply the clips before the first
 * shot, and Begin belongs after Start, which resets the state to kIdle.
 */
#include "game/battle_fx/battle_clip_player.h"

#include "game/battle_fx/battle_clip_rig.h"
#include "game/battle_fx/battle_fx_names.h"
#include "game/framework/debug_log.h"
#include "game/services/battle_event_hub.h"
#include "platform/render/camera.h"

void BattleClipPlayer::Start() {
    presentation_ = nullptr;
    animation_ = GetComponent<platform::Animation>();
    own_ = GetComponent<platform::Camera>();
    state_ = kIdle;
    pending_ = false;
    // The handler only sets a flag, leaving the work to Update. It captures this, so the
    // subscriptions must not outlive the player.
    const auto request = [this](int, const void*, int) { pending_ = true; };
    BattleEventHub& hub = BattleEventHub::get_Instance();
    subscriptions_[0] = hub.Subscribe(BattleFxNames::kSecondShotEvent, request);
    subscriptions_[1] = hub.Subscribe(BattleFxNames::kCounterShotEvent, request);
}

void BattleClipPlayer::Initialize(std::shared_ptr<platform::AnimationClip> firstClip,
                                  std::shared_ptr<platform::AnimationClip> secondClip) {
    firstClip_ = std::move(firstClip);
    secondClip_ = std::move(secondClip);
}

void BattleClipPlayer::Begin() {
    BattleClipRig::SetEnabled(BattleClipRig::Presentation(presentation_), false);
    state_ = kWaiting;
}

void BattleClipPlayer::Stop() {
    if (animation_) animation_->Stop();
    BattleClipRig::SetEnabled(BattleClipRig::Presentation(presentation_), true);
    BattleClipRig::SetEnabled(own_, false);
    state_ = kIdle;
}

void BattleClipPlayer::Update() {
    if (state_ == kWaiting) {
        // Play returns true even without a clip, so the sequence moves on either way.
        if (Play(1)) state_ = kFirstShot;
    } else if (state_ == kFirstShot && pending_) {
        Play(2);
        state_ = kSecondShot;
    }
    // A request that came while no second shot could start is dropped.
    pending_ = false;
}

bool BattleClipPlayer::Play(int shot) {
    DebugLog::Log(BattleFxNames::kClipShotLog + std::to_string(shot));
    const int local = BattleClipRig::LocalSide();
    // The first shot goes to the local side and the second to the other: for local side 1 that is
    // side 1, then side 0.
    BattleClipRig::PlaceFacing(transform(), shot == 1 ? local : 1 - local);
    const std::shared_ptr<platform::AnimationClip>& clip = shot == 1 ? firstClip_ : secondClip_;
    if (clip && animation_) {
        BattleClipRig::AddAndPlay(*animation_, clip);
        BattleClipRig::SetEnabled(own_, true);
        lastClipName_ = clip->name();
    } else {
        // With nothing to play, the normal presentation comes back on and the rig's camera goes
        // off.
        BattleClipRig::SwapOut(presentation_, own_);
    }
    DebugLog::Log(BattleFxNames::kClipPlayingLog + lastClipName_);
    return true;
}

void BattleClipPlayer::OnDestroy() {
    // Ends the hub's hold on the handlers that point at this object.
    for (BattleEventSubscription& subscription : subscriptions_) subscription.Dispose();
    BaseBehaviour::OnDestroy();
}
