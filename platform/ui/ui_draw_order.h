#pragma once

// The UI elements as they are drawn, bottom first, for the dump and the rasteriser: every active object
// with a rect transform under an active, enabled root canvas. Overlay canvases draw above camera and
// world ones, then the higher sort order, then later in the hierarchy (the event system hits them in
// the reverse of this order).

#include <optional>
#include <vector>

#include "platform/math/rect.h"

namespace platform {

class Camera;
class Canvas;
class GameObject;
class RectTransform;

struct UiElement {
    GameObject* object;
    RectTransform* rect;
    // The nearest canvas at or above it.
    Canvas* canvas;
};

std::vector<UiElement> UiElementsInDrawOrder();

// The rectangle in screen pixels from its bottom-left to its top-right corner, seen through the camera
// (none: world units are pixels): an inverted rectangle has a negative width or height. None when a
// corner is not finite.
std::optional<Rect> UiScreenBounds(const RectTransform& rect, const Camera* camera);

}  // namespace platform
