#pragma once
// An empty component: it marks an object of the battle scene so that it can be found by type.
#include "platform/core/behaviour.h"

class BattleMarkerComponent : public platform::Behaviour {};
