#pragma once

// Marks a canvas whose graphics take pointer events; it needs a canvas on its object. The event system
// of this runtime already raycasts the graphics of every canvas, so the component records the intent
// (scenes and documents carry it) without changing which graphic is hit.

#include "platform/core/behaviour.h"

namespace platform {

class GraphicRaycaster final : public Behaviour {};

}  // namespace platform
