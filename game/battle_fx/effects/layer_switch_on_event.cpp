/*
 * Start records the two layers and subscribes to four events whose handlers switch between them;
 * OnDestroy withdraws the subscription.
 */
#include "game/battle_fx/effects/layer_switch_on_event.h"

#include <vector>

#include "game/battle/battle_render_names.h"
#include "game/services/battle_event_hub.h"
#include "platform/core/game_object.h"
#include "platform/core/layer_mask.h"

void LayerSwitchOnEvent::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<LayerSwitchOnEvent>()) return;
    registry.add<LayerSwitchOnEvent>("LayerSwitchOnEvent")
        .base<platform::Behaviour>()
        .field("layerName", &LayerSwitchOnEvent::layerName);
}

void LayerSwitchOnEvent::Start() {
    // Both layers are read before subscribing because the handlers use them. A later read of the
    // initial layer could return the target layer, and the way back would be lost.
    initialLayer_ = gameObject().layer();
    targetLayer_ = platform::LayerMask::NameToLayer(layerName);
    // The handlers capture this, so the subscription must not outlive the component; OnDestroy
    // disposes it for that reason.
    const BattleEventHandler toTarget = [this](int, const void*, int) { gameObject().setLayer(targetLayer_); };
    const BattleEventHandler back = [this](int, const void*, int) { gameObject().setLayer(initialLayer_); };
    const auto& events = BattleRenderNames::kLodEvents;
    subscription_ = BattleEventHub::get_Instance().SubscribeAll({{std::string(events[0]), toTarget},
                                                                 {std::string(events[1]), toTarget},
                                                                 {std::string(events[2]), back},
                                                                 {std::string(events[3]), toTarget}});
}

void LayerSwitchOnEvent::OnDestroy() {
    // A component that never started holds no subscription: nothing to withdraw.
    if (subscription_) subscription_->Dispose();
    BaseBehaviour::OnDestroy();
}
