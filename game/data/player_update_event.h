#pragma once
// Turns the update part of every typed reply into the player-update hub event.
#include <string>

#include "game/data/i_player_update_handler.h"
#include "game/framework/service_locator.h"

class PlayerUpdateEvent : public IPlayerUpdateHandler, public Service {
public:
    // The hub event name; the payload is the PlayerUpdateRecord.
    static const std::string EventName;

    // A null update broadcasts nothing.
    void ApplyUpdate(const PlayerUpdateRecord* update) override;
};
