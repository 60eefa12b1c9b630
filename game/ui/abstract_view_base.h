#pragma once

// An empty base of views that share nothing but their kind.

#include "game/framework/base_behaviour.h"

class AbstractViewBase : public BaseBehaviour {};
