#pragma once

// Clips the graphics below it to its rectangle, for drawing and for pointer raycasts.

#include "platform/core/behaviour.h"

namespace platform {

class RectMask2D final : public Behaviour {};

}  // namespace platform
