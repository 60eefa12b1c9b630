#pragma once
// A scriptable-object asset that lists (event key, listener object) pairs and files them with the
// battle event hub as one subscription.
#include <optional>
#include <string>
#include <vector>

#include "game/services/battle_event_hub.h"
#include "game/services/battle_event_subscription.h"
#include "platform/core/scriptable_object.h"

class BattleEventBindingAsset : public platform::ScriptableObject {
public:
    std::vector<BattleEventHub::ListenerEntry>& get_Entries() { return entries_; }

    // Withdraws the subscription held, then files the whole list anew.
    void Subscribe();
    void Release();
    bool get_Subscribed() const { return subscription_ && !subscription_->disposed(); }

protected:
    void OnDestroy() override { Release(); }

private:
    std::vector<BattleEventHub::ListenerEntry> entries_;
    std::optional<BattleEventSubscription> subscription_;
};
