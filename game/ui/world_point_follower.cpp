/*
 * Projects a world point through the main camera and moves the element there. FindReferences
 * caches the rects and the canvas camera, which UpdatePosition then relies on, so it has to run
 * again after the element moves to another parent or canvas.
 */
#include "game/ui/world_point_follower.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"

void WorldPointFollower::Start() {
    FindReferences();
    UpdatePosition();
}

void WorldPointFollower::FindReferences() {
    own_ = dynamic_cast<platform::RectTransform*>(&transform());
    parent_ = dynamic_cast<platform::RectTransform*>(transform().parent());
    canvasCamera_ = nullptr;
    for (platform::Transform* at = transform().parent(); at; at = at->parent()) {
        const platform::Ref<platform::Canvas> canvas = at->gameObject().GetComponent<platform::Canvas>();
        // Nested canvases are passed over, since the camera is taken from the root one.
        if (canvas && canvas->isRootCanvas()) {
            canvasCamera_ = canvas->worldCamera();
            break;
        }
    }
}

void WorldPointFollower::UpdatePosition() {
    const platform::Ref<platform::Camera> camera = platform::Camera::main();
    if (!camera || !own_) return;
    const platform::Vector3 screen = camera->WorldToScreenPoint(WorldPosition);
    if (canvasCamera_) {
        if (!parent_) return;
        if (const auto local = platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                *parent_, {screen.x, screen.y}, canvasCamera_))
            own_->setLocalPosition({local->x, local->y, 0.0f});
    } else {
        // With no canvas camera, the screen point serves directly as the element's position.
        own_->setPosition(screen);
    }
}
