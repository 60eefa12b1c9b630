/*
 * Moves a subscription token between owners and withdraws its entries from the hub at most once.
 */
#include "game/services/battle_event_subscription.h"

#include "game/services/battle_event_hub.h"

BattleEventSubscription& BattleEventSubscription::operator=(BattleEventSubscription&& other) noexcept {
    if (this == &other) return *this;
    Dispose();
    hub_ = std::exchange(other.hub_, nullptr);
    id_ = std::exchange(other.id_, -1);
    keys_ = std::exchange(other.keys_, {});
    return *this;
}

void BattleEventSubscription::Dispose() noexcept {
    if (id_ < 0 || !hub_) return;
    // Marked disposed before the hub is called, so a nested or second Dispose stops at the id
    // check.
    const int id = std::exchange(id_, -1);
    for (const std::string& key : keys_) hub_->Unsubscribe(id, key);
    keys_.clear();
}
