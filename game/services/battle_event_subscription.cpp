#include "game/services/battle_event_subscription.h"

#include "game/services/battle_event_hub.h"

void BattleEventSubscription::Dispose() {
    if (id_ < 0 || !hub_) return;
    for (const std::string& key : keys_) hub_->Unsubscribe(id_, key);
    keys_.clear();
    id_ = -1;
}
