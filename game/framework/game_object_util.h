#pragma once

// Helpers over scene objects that the screens use to show and hide their parts.

#include "platform/core/game_object.h"
#include "platform/core/transform.h"

class GameObjectUtil {
public:
    GameObjectUtil() = delete;

    // Sets the own active flag only when it differs, so an unchanged object gets no notifications.
    static void SetActiveIfChanged(platform::GameObject& object, bool active);
    // Schedules the destruction of every direct child's object; they go at the end of the frame.
    static void DestroyChildren(platform::Transform& transform);
};
