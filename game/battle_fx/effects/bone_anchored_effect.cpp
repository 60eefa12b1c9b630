/*
 * Ties a pooled effect's life to an event of one player through a single hub subscription. Setup
 * subscribes, the handler only raises a flag, and the next Update drops the subscription and hands
 * the object back. OnDestroy drops it as well, because the handler captures this.
 */
#include "game/battle_fx/effects/bone_anchored_effect.h"

#include "game/battle_fx/effects/battle_effect_names.h"
#include "game/framework/to_object_pool.h"
#include "game/services/battle_event_hub.h"

void BoneAnchoredEffect::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<BoneAnchoredEffect>()) return;
    registry.add<BoneAnchoredEffect>("BoneAnchoredEffect").base<platform::Behaviour>();
}

void BoneAnchoredEffect::Setup(int player) {
    player_ = player;
    finished_ = false;
    // A pooled instance set up again holds one subscription, not one per use.
    DropSubscription();
    subscription_ = BattleEventHub::get_Instance().Subscribe(
        BattleEffectNames::kAnchoredEndEvent, [this](int eventPlayer, const void*, int) {
            // Only the flag is set here, so the subscription is not disposed from inside its own
            // callback.
            if (eventPlayer == player_) finished_ = true;
        });
}

void BoneAnchoredEffect::Update() {
    if (!finished_) return;
    finished_ = false;
    DropSubscription();
    TOObjectPool::Destroy(gameObject());
}

void BoneAnchoredEffect::DropSubscription() {
    // Does nothing without a subscription, so callers need not check first.
    if (subscription_) subscription_->Dispose();
    subscription_.reset();
}

void BoneAnchoredEffect::OnDestroy() {
    BaseBehaviour::OnDestroy();
    DropSubscription();
}
