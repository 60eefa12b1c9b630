#pragma once

// The scene's holder of battle data between the menus and the battle scene; it holds nothing yet.

#include "game/framework/base_behaviour.h"

class BattleDataService : public BaseBehaviour {};
