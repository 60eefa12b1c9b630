#pragma once
// A scriptable-object asset of (event key, effect action) bindings, filed with the battle event hub as
// one subscription. Enabling the asset builds and subscribes it (the base keeps its bindings as they
// are); disabling withdraws the subscription. A battle runner prepares and releases the actions.
#include <optional>
#include <string>
#include <vector>

#include "game/services/battle_event_hub.h"
#include "game/services/battle_event_subscription.h"
#include "platform/core/scriptable_object.h"
#include "platform/core/type_registry.h"

using BattleActionBinding = BattleEventHub::ListenerEntry;

class BattleActionSet : public platform::ScriptableObject {
public:
    static void RegisterType(platform::TypeRegistry& registry);

    std::vector<BattleActionBinding>& get_Bindings() { return bindings_; }
    const std::vector<BattleActionBinding>& get_Bindings() const { return bindings_; }

    // Withdraws the subscription held, then files every binding with an action anew under one id.
    void Subscribe();
    void Release();
    bool get_Subscribed() const { return subscription_ && !subscription_->disposed(); }
    const std::optional<BattleEventSubscription>& get_Subscription() const { return subscription_; }

    // Prepare (Release) of every binding's action that is set, in order.
    void PrepareActions();
    void ReleaseActions();

protected:
    void OnEnable() override { Build(); }
    void OnDisable() override { Release(); }
    void OnDestroy() override { Release(); }
    // The enable step; the base subscribes what it holds.
    virtual void Build() { Subscribe(); }

private:
    std::vector<BattleActionBinding> bindings_;
    std::optional<BattleEventSubscription> subscription_;
};
