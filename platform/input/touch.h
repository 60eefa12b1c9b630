#pragma once
// One finger on the screen in one frame. Positions are pixels from the bottom-left.
#include "platform/math/vector2.h"

namespace platform {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;   // since the previous frame
    float deltaTime = 0.0f;  // since the previous frame
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
    // The mouse reported as a touch: the button it follows (0 left, 1 right, 2 middle); 0 for a finger.
    int mouseButton = 0;
};

}  // namespace platform
