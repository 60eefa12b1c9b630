/*
 * Two event subscriptions set running_, and from then on Step adds up frame time and spawns one
 * instance when a full interval is reached. Start preloads the pool and OnDestroy destroys it,
 * both only for a prefab with the poolable component.
 */
#include "game/battle_fx/effects/periodic_pooled_spawner.h"

#include "game/battle/battle_scene_controller.h"
#include "game/battle_fx/effects/battle_effect_names.h"
#include "game/battle_fx/effects/effect_placement.h"
#include "game/framework/to_object_pool.h"
#include "game/framework/to_poolable_object.h"
#include "game/services/battle_event_hub.h"
#include "platform/core/application.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"

void PeriodicPooledSpawner::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<PeriodicPooledSpawner>()) return;
    registry.add<PeriodicPooledSpawner>("PeriodicPooledSpawner")
        .base<platform::Behaviour>()
        .field("prefab", &PeriodicPooledSpawner::prefab)
        .field("interval", &PeriodicPooledSpawner::interval);
}

void PeriodicPooledSpawner::Start() {
    elapsed_ = 0.0f;
    if (prefab && prefab->GetComponent<TOPoolableObject>()) TOObjectPool::Preload(*prefab);
    BattleEventHub& hub = BattleEventHub::get_Instance();
    first_ = hub.Subscribe(BattleEffectNames::kSpawnerStartEvent, [this](int, const void*, int) { running_ = true; });
    second_ = hub.Subscribe(BattleEffectNames::kSpawnerRoundEvent, [this](int, const void*, int) { running_ = true; });
}

void PeriodicPooledSpawner::Step() {
    if (!running_) return;
    BattleSceneController* const scene = EffectPlacement::SceneOrError();
    // Returning before the time is added means a finished phase does not build up spawns for
    // later.
    if (!scene || scene->get_PhaseDone()) return;
    elapsed_ += platform::Time::deltaTime();
    const float rate = static_cast<float>(platform::Application::targetFrameRate());
    if (!(rate > 0.0f) || !prefab) return;
    // Converts frames to seconds: 30 frames at a target rate of 60 give 0.5 s.
    const float every = static_cast<float>(interval) / rate;
    if (elapsed_ < every) return;
    if (platform::GameObject* const made =
            TOObjectPool::InstantiateAt(*prefab, prefab->transform().position(), platform::Quaternion::identity()))
        made->SetActive(true);
    // Subtracting keeps the remainder, so 0.52 s leaves 0.02 s and the rhythm does not drift.
    // After a long frame the surplus is worked off at one spawn per step.
    elapsed_ -= every;
}

void PeriodicPooledSpawner::OnDestroy() {
    if (prefab && prefab->GetComponent<TOPoolableObject>()) TOObjectPool::DestroyPool(*prefab);
    // The handlers capture this and must be withdrawn before the component goes. Either
    // subscription is empty if Start never ran.
    if (first_) first_->Dispose();
    if (second_) second_->Dispose();
    BaseBehaviour::OnDestroy();
}
