#pragma once
// The filter switch of the card lists: a toggle switch whose value a list reads as its filter. It
// behaves as the toggle switch does in every respect.
#include "game/screens/menu/toggle_switch.h"

class FilterToggleSwitch : public ToggleSwitch {};
