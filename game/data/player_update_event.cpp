/*
 * Passes a reply's update record to the message hub, so the sender need not know the listeners.
 */
#include "game/data/player_update_event.h"

#include "game/framework/message_hub.h"

const std::string PlayerUpdateEvent::EventName = "PlayerUpdate";

void PlayerUpdateEvent::ApplyUpdate(const PlayerUpdateRecord* update) {
    if (!update) return;
    MessageHub::Broadcast<PlayerUpdateRecord>(EventName, *update);
}
