#pragma once
// A grid of equal cells: cell size, spacing between cells and the count of rows (or columns) the grid
// is held to. Recorded for the screens that page by it; it positions nothing.
#include "platform/core/behaviour.h"
#include "platform/math/vector2.h"

namespace platform {

class GridLayoutGroup final : public Behaviour {
public:
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    int constraintCount = 2;
};

}  // namespace platform
