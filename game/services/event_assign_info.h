#pragma once
// One entry filed under an event key: the subscription id and the action it calls.
#include "game/services/battle_effect_action.h"
#include "platform/core/object.h"

struct EventAssignInfo {
    int m_id = 0;
    platform::Ref<BattleEffectAction> m_eventAction;
};
