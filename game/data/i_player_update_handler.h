#pragma once
// Receives the update part of every typed reply (null when the reply carried none).
#include "game/data/player_update_record.h"

class IPlayerUpdateHandler {
public:
    virtual ~IPlayerUpdateHandler() = default;
    virtual void ApplyUpdate(const PlayerUpdateRecord* update) = 0;
};
