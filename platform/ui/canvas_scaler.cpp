#include "platform/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace platform {

float CanvasScaler::ScaleFor(const Vector2& screenSize) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    if (!(screenSize.x > 0.0f && screenSize.y > 0.0f && referenceResolution.x > 0.0f &&
          referenceResolution.y > 0.0f)) {
        return 1.0f;
    }
    // Between the width and the height ratio on a log scale, so that doubling one and halving the
    // other at match 0.5 keeps the scale.
    const float match = std::isfinite(matchWidthOrHeight) ? std::clamp(matchWidthOrHeight, 0.0f, 1.0f) : 0.0f;
    const float byWidth = std::log2(screenSize.x / referenceResolution.x);
    const float byHeight = std::log2(screenSize.y / referenceResolution.y);
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

}  // namespace platform
