#pragma once
// Keeps a spawned effect on a fighter's bone (or between two bones) for a life of frames; with keep
// moving it then drifts on by its last step. With subscribe end, the end event of its player returns it
// to its pool. Runs in LateUpdate, after the fighter rig copied the frame's bone records.
#include <optional>

#include "game/framework/base_behaviour.h"
#include "game/services/battle_event_subscription.h"
#include "platform/core/type_registry.h"
#include "platform/math/vector3.h"

class BoneFollowEffect : public BaseBehaviour {
public:
    static void RegisterType(platform::TypeRegistry& registry);

    int firstBone = -1;
    int secondBone = -1;
    float blendT = 0.5f;
    int player = 0;
    int life = -1;  // frames; negative: endless
    bool keepMoving = false;

    void Setup(int player, int firstBone, int secondBone, int life, bool keepMoving, bool subscribeEnd, float t);
    void Follow();
    bool get_FollowingDone() const { return followingDone_; }
    const platform::Vector3& get_Displacement() const { return displacement_; }
    bool get_EndSubscribed() const { return subscription_.has_value(); }

protected:
    void OnActivated() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnEnd(int eventPlayer);
    void DropSubscription();

    bool followingDone_ = false;
    float elapsed_ = 0.0f;
    platform::Vector3 displacement_{};
    std::optional<BattleEventSubscription> subscription_;
    bool endRequested_ = false;
};
