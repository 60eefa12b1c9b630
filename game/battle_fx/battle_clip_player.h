#pragma once
// Plays a special move's two-shot camera clip on a rig under the fighters: the first shot under the
// local fighter, the second under the other one when the engine asks for it. The battle's normal
// presentation is off for the duration and the rig's camera on.
#include <array>
#include <memory>
#include <string>

#include "game/framework/base_behaviour.h"
#include "game/services/battle_event_subscription.h"
#include "platform/anim/animation.h"
#include "platform/anim/animation_clip.h"
#include "platform/core/object.h"

class BattleClipPlayer : public BaseBehaviour {
public:
    enum State { kIdle = 0, kWaiting = 1, kFirstShot = 2, kSecondShot = 3 };

    void Initialize(std::shared_ptr<platform::AnimationClip> firstClip,
                    std::shared_ptr<platform::AnimationClip> secondClip);
    void Begin();
    void Stop();

    int state() const { return state_; }
    const std::string& lastClipName() const { return lastClipName_; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool Play(int shot);

    platform::Ref<platform::Behaviour> presentation_;
    platform::Ref<platform::Animation> animation_;
    platform::Ref<platform::Behaviour> own_;
    std::shared_ptr<platform::AnimationClip> firstClip_;
    std::shared_ptr<platform::AnimationClip> secondClip_;
    bool pending_ = false;
    std::string lastClipName_;
    std::array<BattleEventSubscription, 2> subscriptions_;
    int state_ = kIdle;
};
