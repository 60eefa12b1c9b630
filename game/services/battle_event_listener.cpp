/*
 * Forwards a dispatched event to the stored handler; the base action's own OnEvent ignores it.
 */
#include "game/services/battle_event_listener.h"

#include "game/framework/debug_log.h"

void BattleEffectAction::OnEvent(int, const void*, int) {}

void BattleEventListener::OnEvent(int value, const void* data, int size) {
    if (!handler_) {
        DebugLog::LogError(kNoHandler);
        return;
    }
    handler_(value, data, size);
}
