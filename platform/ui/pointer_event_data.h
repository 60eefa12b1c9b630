#pragma once

// What the event system knows of one pointer (a finger, or the mouse as touch 0) when it sends an
// event: where it is and was pressed, what lies under it and which objects took its press and drag.
// Handlers may keep a copy; the object references read as null once their objects are destroyed.

#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/math/vector2.h"

namespace platform {

class Camera;
class Graphic;

// One graphic under a screen point.
struct RaycastResult {
    Ref<Graphic> graphic;
    Ref<GameObject> gameObject;
    // The camera the graphic's canvas is seen through; null for screen pixels.
    Ref<Camera> eventCamera;
    int sortingOrder = 0;
    // Where the ray was cast.
    Vector2 screenPosition;

    bool isValid() const { return gameObject != nullptr; }
};

struct PointerEventData {
    // The mouse button of the press; a finger is the left button.
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    int pointerId = 0;
    InputButton button = InputButton::Left;
    // Screen pixels from the bottom-left.
    Vector2 position;
    // Movement since the previous frame.
    Vector2 delta;
    Vector2 pressPosition;
    // The topmost graphic under the pointer now, and where the press began.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object under the pointer (the current raycast's).
    Ref<GameObject> pointerEnter;
    // The object that took the press: its down handler, else its click handler.
    Ref<GameObject> pointerPress;
    // The object hit by the press, handler or not.
    Ref<GameObject> rawPointerPress;
    // The object that takes the drag events, when something under the press handles dragging.
    Ref<GameObject> pointerDrag;
    bool eligibleForClick = false;
    bool dragging = false;
    Ref<Camera> pressEventCamera;
    Ref<Camera> enterEventCamera;
    int clickCount = 0;
    // Unscaled time of the last click.
    float clickTime = 0.0f;

    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

}  // namespace platform
