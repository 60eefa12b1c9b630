#pragma once
// What the battle event hub files under an event key: a scriptable-object asset that reacts to the
// events it is bound to. Tables and the hub call OnEvent; a battle runner brackets the battle with
// Prepare (preload pools, further subscriptions) and Release. Every hook is empty in the base.
#include "platform/core/scriptable_object.h"

class BattleEffectAction : public platform::ScriptableObject {
public:
    // The event's player (its int value), its data block and the block's size.
    virtual void OnEvent(int player, const void* data, int size);
    virtual void Prepare() {}
    virtual void Release() {}
};
