/*
 * Moves an effect to a point given by one or two bone records each LateUpdate, until its life in
 * frames has run out. Setup must supply the player and bones; Follow then places the object and
 * counts time, and afterwards either leaves it in place or repeats its last step. The end event
 * only sets a request, which LateUpdate serves after the frame's move.
 */
#include "game/battle_fx/effects/bone_follow_effect.h"

#include "game/battle/battle_scene_controller.h"
#include "game/battle_fx/effects/battle_effect_names.h"
#include "game/battle_fx/effects/effect_placement.h"
#include "game/framework/to_object_pool.h"
#include "game/services/battle_event_hub.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace {
// Life is given in frames of 1/60 second, so its length in seconds does not depend on the real
// frame rate.
constexpr float kFrameSeconds = 1.0f / 60.0f;
}

void BoneFollowEffect::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<BoneFollowEffect>()) return;
    registry.add<BoneFollowEffect>("BoneFollowEffect")
        .base<platform::Behaviour>()
        .field("firstBone", &BoneFollowEffect::firstBone)
        .field("secondBone", &BoneFollowEffect::secondBone)
        .field("blendT", &BoneFollowEffect::blendT)
        .field("player", &BoneFollowEffect::player)
        .field("life", &BoneFollowEffect::life)
        .field("keepMoving", &BoneFollowEffect::keepMoving);
}

void BoneFollowEffect::Setup(int player_, int firstBone_, int secondBone_, int life_, bool keepMoving_,
                             bool subscribeEnd, float t) {
    player = player_;
    firstBone = firstBone_;
    secondBone = secondBone_;
    life = life_;
    keepMoving = keepMoving_;
    blendT = t;
    endRequested_ = false;
    // A pooled instance set up again starts a new life.
    followingDone_ = false;
    elapsed_ = 0.0f;
    // Dropped even when subscribeEnd is false, so a subscription from an earlier use cannot end
    // this one.
    DropSubscription();
    if (subscribeEnd) {
        subscription_ = BattleEventHub::get_Instance().Subscribe(
            BattleEffectNames::kFollowEndEvent, [this](int eventPlayer, const void*, int) { OnEnd(eventPlayer); });
    }
}

// Clears the step left from the previous use, which Setup does not touch.
void BoneFollowEffect::OnActivated() {
    BaseBehaviour::OnActivated();
    displacement_ = platform::Vector3::zero();
}

void BoneFollowEffect::Follow() {
    platform::Transform& self = transform();
    if (followingDone_) {
        // The step is per frame and not scaled by delta time, so the drift speed follows the frame
        // rate.
        if (keepMoving) self.setPosition(self.position() + displacement_);
        return;
    }
    if (firstBone == -1) firstBone = 0;
    BattleSceneController* const scene = EffectPlacement::SceneOrError();
    if (!scene) return;
    const std::vector<BoneTransformRecord>* records = scene->GetBoneTransforms(player);
    // Without records or a target the object stays where it is and elapsed_ does not advance, so
    // life counts only frames in which the effect was placed.
    if (!records) return;
    const std::optional<platform::Vector3> target = EffectPlacement::PairTarget(*records, firstBone, secondBone, blendT);
    if (!target) return;
    // Must be taken before the position is overwritten, or the step would be zero.
    displacement_ = *target - self.position();
    self.setPosition(*target);
    elapsed_ += platform::Time::deltaTime();
    // A life of 30 ends after about 0.5 seconds of following; a life of 0 ends right after the
    // first placement.
    if (life >= 0 && elapsed_ / kFrameSeconds >= static_cast<float>(life)) followingDone_ = true;
}

void BoneFollowEffect::LateUpdate() {
    Follow();
    if (!endRequested_) return;
    // Cleared before the object goes back, so one request returns it once.
    endRequested_ = false;
    DropSubscription();
    TOObjectPool::Destroy(gameObject());
}

void BoneFollowEffect::OnEnd(int eventPlayer) {
    if (eventPlayer == player) endRequested_ = true;
}

void BoneFollowEffect::DropSubscription() {
    if (subscription_) subscription_->Dispose();
    subscription_.reset();
}

void BoneFollowEffect::OnDestroy() {
    BaseBehaviour::OnDestroy();
    DropSubscription();
}
