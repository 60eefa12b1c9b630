#pragma once
// The client model the HUD controller creates when it wakes and binds to the HUD. It carries nothing
// the battle reads yet.
#include "platform/core/scriptable_object.h"

// Owned by the runtime; the controller destroys it with itself.
class BattleHudModel : public platform::ScriptableObject {};
