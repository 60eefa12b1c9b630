#pragma once
// The view of the menu navigation controller: it only keeps the bound model.
#include "game/ui/bound_view.h"

class MenuNavigationView : public BoundView {};
