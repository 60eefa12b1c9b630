#pragma once
// What the battle event hub files under an event key: a runtime scriptable object, so the runtime may
// destroy it while it is still filed (the hub then skips it). Made through
// ScriptableObject::CreateInstance, never by a plain constructor. The base kind calls the handler it
// was given; other kinds override OnEvent.
#include <stdexcept>

#include "game/services/battle_event_handler.h"
#include "platform/core/scriptable_object.h"

class BattleEventListener : public platform::ScriptableObject {
public:
    static constexpr const char* kNoHandler = "BattleEventListener: no handler was set";

    void set_Handler(BattleEventHandler handler) { handler_ = std::move(handler); }
    // std::logic_error when no handler is stored.
    virtual void OnEvent(int value, const void* data, int size);

private:
    BattleEventHandler handler_;
};
