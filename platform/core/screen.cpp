/*
 * Keeps the screen size and density in file-level variables that the setters replace and the
 * getters read back. A refused value is logged and leaves the earlier one in place.
 */
#include "platform/core/screen.h"

#include <cmath>
#include <string>

#include "platform/core/debug.h"

namespace platform {
namespace {

int screenWidth = Screen::kDefaultWidth;
int screenHeight = Screen::kDefaultHeight;
float screenDpi = 0.0f;

}  // namespace

int Screen::width() {
    return screenWidth;
}

int Screen::height() {
    return screenHeight;
}

void Screen::SetResolution(int width, int height) {
    // Both sides are checked before either is stored, so 800 x 0 changes neither.
    if (width < 1 || height < 1) {
        Debug::LogError("Screen::SetResolution: " + std::to_string(width) + " x " + std::to_string(height) +
                        " is not a screen size");
        return;
    }
    screenWidth = width;
    screenHeight = height;
}

}  // namespace platform

namespace platform {

float Screen::dpi() {
    return screenDpi;
}

void Screen::SetDpi(float dpi) {
    // NaN compares false with 0, so the sign test alone would let it through.
    if (!std::isfinite(dpi) || dpi < 0.0f) {
        Debug::LogError("Screen::SetDpi: " + std::to_string(dpi) + " is not a screen density");
        return;
    }
    screenDpi = dpi;
}

}  // namespace platform
