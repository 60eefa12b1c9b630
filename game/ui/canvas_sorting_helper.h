#pragma once
// Lifts a UI object above its siblings with a canvas of its own that overrides the sort order, and
// takes that canvas away again.
#include "platform/core/game_object.h"

class CanvasSortingHelper {
public:
    // enable: a canvas with override sorting at `order` (and a raycaster when asked), reusing the ones
    // the object already has. Disable: the raycaster goes first (it needs the canvas), then the canvas.
    static void SetSorting(platform::GameObject& object, bool enable, bool addRaycaster = false,
                           int order = 0);
};
