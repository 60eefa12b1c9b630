#include "game/backend/playfab/inventory_update_relay.h"

#include "game/framework/message_hub.h"
#include "game/data/player_update_event.h"

InventoryUpdateRelay::InventoryUpdateRelay()
    : listener_([this](const PlayerUpdateRecord& record) { OnPlayerUpdate(record); }) {
    MessageHub::AddListener<PlayerUpdateRecord>(PlayerUpdateEvent::EventName, listener_);
}

InventoryUpdateRelay::~InventoryUpdateRelay() {
    // The hub outlives the relay in tests and restarts: a listener into a dead relay would crash.
    MessageHub::RemoveListener<PlayerUpdateRecord>(PlayerUpdateEvent::EventName, listener_);
}

void InventoryUpdateRelay::OnPlayerUpdate(const PlayerUpdateRecord& record) {
    if (!handler_ || !record.inventoryUpdate.is_object()) return;
    const Handler handler = handler_;
    for (const auto& [key, value] : record.inventoryUpdate.items()) handler(key, value);
}
