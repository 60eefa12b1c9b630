#pragma once
// What a battle event listener is called with: the event's int value (the side for per-player
// events), its data block and the block's size.
#include <functional>
#include <string>
#include <utility>

using BattleEventHandler = std::function<void(int value, const void* data, int size)>;

// One (event name, handler) pair of a subscription made at once.
struct BattleEventBinding {
    BattleEventBinding(std::string key_, BattleEventHandler handler_)
        : key(std::move(key_)), handler(std::move(handler_)) {}

    std::string key;
    BattleEventHandler handler;
};
