#pragma once
// What the host's text event carries: a motion head's name as the engine started (kind 0) or ended
// (kind 1) it, and the player it belongs to.
#include <cstdint>
#include <string>

struct HostTextEventArgs {
    std::string Text;
    int32_t Kind = 0;
    int32_t Player = 0;
};
