#pragma once

// Sets the scale factor of the root canvas on its object, in the canvas pass: a constant factor, or
// one that fits a reference resolution to the screen (the camera's viewport in camera mode), matched
// by width, by height or in between on a logarithmic scale.

#include "platform/core/behaviour.h"
#include "platform/math/vector2.h"

namespace platform {

class CanvasScaler final : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    // For a constant pixel size.
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{800.0f, 600.0f};
    // 0 matches the width, 1 the height.
    float matchWidthOrHeight = 0.0f;

    // The canvas scale on a screen of that size in pixels; 1 for a degenerate size or reference.
    float ScaleFor(const Vector2& screenSize) const;
};

}  // namespace platform
