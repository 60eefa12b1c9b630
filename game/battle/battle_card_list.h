#pragma once
// The local player's card hand on the HUD. The battle HUD keeps it; its cards come with the HUD's
// card hands.
#include "platform/core/behaviour.h"

class BattleCardList : public platform::Behaviour {};
