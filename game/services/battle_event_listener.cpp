#include "game/services/battle_event_listener.h"

void BattleEventListener::OnEvent(int value, const void* data, int size) {
    if (!handler_) throw std::logic_error(kNoHandler);
    handler_(value, data, size);
}
