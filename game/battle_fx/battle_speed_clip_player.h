#pragma once
// Plays a camera clip on a rig under one fighter at the battle's game speed, holding it still while
// the round phase is finished; it ends by itself or when the engine reports the move's end.
#include <memory>

#include "game/framework/base_behaviour.h"
#include "game/services/battle_event_subscription.h"
#include "platform/anim/animation.h"
#include "platform/anim/animation_clip.h"
#include "platform/core/object.h"
#include "platform/render/camera.h"

class BattleSpeedClipPlayer : public BaseBehaviour {
public:
    enum State { kIdle = 0, kWaiting = 1, kPlaying = 2, kFinished = 3 };

    void Initialize(float value, int side);
    // The same, and the rig is moved halfway towards the other fighter once.
    void InitializeCentred(float value, int side);
    void SetClip(std::shared_ptr<platform::AnimationClip> clip) { clip_ = std::move(clip); }
    void SetSpeedOne(bool speedOne) { speedOne_ = speedOne; }

    int state() const { return state_; }
    float value() const { return value_; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool Play();
    void ApplySpeed(float speed, bool playingOnly);

    platform::Ref<platform::Behaviour> presentation_;
    platform::Ref<platform::Animation> animation_;
    platform::Ref<platform::Behaviour> own_;
    platform::Ref<platform::Camera> presentationCamera_;
    platform::Ref<platform::Camera> ownCamera_;
    std::shared_ptr<platform::AnimationClip> clip_;
    float value_ = 0.0f;
    int side_ = 0;
    bool speedOne_ = false;
    bool centreOnce_ = false;
    float lastSpeed_ = 1.0f;
    BattleEventSubscription subscription_;
    int state_ = kIdle;
};
