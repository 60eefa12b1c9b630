#include "platform/ui/canvas.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"

namespace platform {

void Canvas::setScaleFactor(float factor) {
    // A zero or negative scale would fold the canvas onto a point or mirror it.
    if (factor > 0.0f) scaleFactor_ = factor;
}

Canvas* Canvas::Of(const Transform& transform) {
    for (const Transform* at = &transform; at; at = at->parent()) {
        for (const Ref<Canvas>& canvas : at->gameObject().GetComponents<Canvas>()) {
            if (canvas->isActiveAndEnabled()) return canvas.get();
        }
    }
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    const Transform* parent = transform().parent();
    return !parent || !Of(*parent);
}

Canvas* Canvas::rootCanvas() {
    Canvas* at = this;
    while (const Transform* parent = at->transform().parent()) {
        Canvas* above = Of(*parent);
        if (!above) break;
        at = above;
    }
    return at;
}

Canvas* Canvas::sortingCanvas() {
    Canvas* at = this;
    while (!at->overrideSorting_) {
        const Transform* parent = at->transform().parent();
        Canvas* above = parent ? Of(*parent) : nullptr;
        if (!above) break;
        at = above;
    }
    return at;
}

Camera* Canvas::eventCamera() {
    Canvas* root = rootCanvas();
    if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
    Camera* camera = root->worldCamera();
    return camera && camera->isActiveAndEnabled() ? camera : nullptr;
}

}  // namespace platform
