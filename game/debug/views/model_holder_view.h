#pragma once
// A view that only keeps its screen model; binding writes the model's trace line.
#include "game/ui/bound_view.h"

class ModelHolderView : public BoundView {};
