#pragma once
// The main HUD component (status panels, timer, skill button, damage numbers) on the HUD's main
// element. The battle HUD keeps it; its views come with the HUD itself.
#include "platform/core/behaviour.h"

class BattleHudView : public platform::Behaviour {};
