#pragma once

// Helpers over scene objects that the screens use to show and hide their parts and to place them.

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/math/rect.h"
#include "platform/math/vector3.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"

class GameObjectUtil {
public:
    GameObjectUtil() = delete;

    // Sets the own active flag only when it differs, so an unchanged object gets no notifications.
    static void SetActiveIfChanged(platform::GameObject& object, bool active);
    // Schedules the destruction of every direct child's object; they go at the end of the frame.
    static void DestroyChildren(platform::Transform& transform);

    // The centre of the source rectangle as a point (z = 0) in the target's local space, through the
    // screen as the camera (none: the screen itself) sees both.
    static platform::Vector3 RectCenterToLocalPoint(const platform::RectTransform& source,
                                                    const platform::RectTransform& target,
                                                    const platform::Camera* camera);
    // The rectangle on the screen (x, y bottom-left), taken from its top-left and bottom-right world
    // corners without a camera.
    static platform::Rect GetScreenRect(const platform::RectTransform& rect);
};
