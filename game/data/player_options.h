#pragma once

// The player's options object among the client state objects; the typed object registry hands it out.
// Its values arrive with the client state models.

class PlayerOptions {
public:
    virtual ~PlayerOptions() = default;
};
