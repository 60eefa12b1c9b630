#pragma once
// The client model the HUD controller creates when it wakes and binds to the HUD. It carries nothing
// the battle reads yet.
#include "platform/core/object.h"

class BattleHudModel : public platform::Object {};
