#pragma once
// Spawns its pooled prefab every interval of frames at the application's target frame rate, once one
// of its two start events came; it stands still while the round-flow phase is finished. A target rate
// of 0 or below never spawns.
#include <optional>

#include "game/framework/base_behaviour.h"
#include "game/services/battle_event_subscription.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"

class PeriodicPooledSpawner : public BaseBehaviour {
public:
    static void RegisterType(platform::TypeRegistry& registry);

    platform::Ref<platform::GameObject> prefab;
    int interval = 30;  // frames

    bool get_Running() const { return running_; }
    void Step();

protected:
    void Start() override;
    void Update() override { Step(); }
    void OnDestroy() override;

private:
    std::optional<BattleEventSubscription> first_;
    std::optional<BattleEventSubscription> second_;
    bool running_ = false;
    float elapsed_ = 0.0f;
};
