#pragma once
// Moves its object to a named layer while a fighter model is shown up close: the first, second and
// fourth of the model-detail events switch to the target layer, the third back to the layer it started on.
#include <optional>
#include <string>

#include "game/framework/base_behaviour.h"
#include "game/services/battle_event_subscription.h"
#include "platform/core/type_registry.h"

class LayerSwitchOnEvent : public BaseBehaviour {
public:
    static void RegisterType(platform::TypeRegistry& registry);

    std::string layerName;

    int get_InitialLayer() const { return initialLayer_; }
    int get_TargetLayer() const { return targetLayer_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    int initialLayer_ = 0;
    int targetLayer_ = 0;
    std::optional<BattleEventSubscription> subscription_;
};
