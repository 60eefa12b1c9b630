#pragma once
// One entry filed under an event key: the subscription id and the listener it calls.
#include "game/services/battle_event_listener.h"
#include "platform/core/object.h"

struct EventAssignInfo {
    int m_id = 0;
    platform::Ref<BattleEventListener> m_eventAction;
};
