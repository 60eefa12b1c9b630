#pragma once
// The kind of effect action the hub makes to wrap a plain handler. A runtime scriptable object, so the
// runtime may destroy it while it is still filed (the hub then skips it). Made through
// ScriptableObject::CreateInstance, never by a plain constructor.
#include "game/services/battle_effect_action.h"
#include "game/services/battle_event_handler.h"

class BattleEventListener : public BattleEffectAction {
public:
    static constexpr const char* kNoHandler = "BattleEventListener: no handler was set";

    void set_Handler(BattleEventHandler handler) { handler_ = std::move(handler); }
    // Without a handler one error is logged and the dispatch goes on with the next listener.
    void OnEvent(int value, const void* data, int size) override;

private:
    BattleEventHandler handler_;
};
