#pragma once
// Touches, the mouse's three buttons and keys as the game reads them in a frame. The state changes only when
// a frame is advanced (by the player loop, at the frame's start): what was injected since then
// becomes this frame's touches, button and key transitions. Process-wide, main thread only.
#include <string>
#include <string_view>

#include "platform/input/touch.h"
#include "platform/math/vector3.h"

namespace platform {

class Input {
public:
    static int touchCount();
    // Touch i of this frame, in the order the fingers went down; out of range gives an empty touch.
    static Touch GetTouch(int index);

    // Buttons 0 (left), 1 (right) and 2 (middle); any other is never down.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    // When set, the mouse is reported as touch 0 while no finger touches: from a button going down
    // until that button comes up (the touch names it); other buttons meanwhile change nothing.
    static bool mouseAsTouch();
    static void SetMouseAsTouch(bool on);

    // The mouse axes: this frame's movement in pixels times the axis sensitivity. Any other name is a
    // named input axis (-1 to 1, as injected); 0 for an axis nothing has set.
    static constexpr const char* kMouseXAxis = "Mouse X";
    static constexpr const char* kMouseYAxis = "Mouse Y";
    static constexpr float kMouseAxisPerPixel = 0.1f;
    static float GetAxis(std::string_view name);

    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);

    // Applies what was injected since the previous frame; a held finger without news is
    // Stationary, one that ended or was cancelled last frame is gone.
    static void AdvanceFrame(float deltaSeconds);
    // Forgets every touch, button, key and pending injection.
    static void Reset();
};

// The pointer's visibility as the game asks for it (there is no pointer to draw); shown at start.
class Cursor {
public:
    static bool visible();
    static void setVisible(bool visible);
};

// What tests and the input script feed in; it takes effect at the next frame.
class InputInjection {
public:
    static void TouchDown(int fingerId, float x, float y);
    static void TouchMove(int fingerId, float x, float y);
    // Without a position the finger ends where it was.
    static void TouchUp(int fingerId);
    static void TouchUp(int fingerId, float x, float y);
    static void TouchCancel(int fingerId);
    // Button 0 is the left, 1 the right, 2 the middle; another is ignored (the mouse still moves).
    static void MouseDown(float x, float y, int button = 0);
    static void MouseMove(float x, float y);
    static void MouseUp(float x, float y, int button = 0);
    static void KeyDown(std::string_view name);
    static void KeyUp(std::string_view name);
    // Holds the axis at the value (clamped to -1..1) until it is set again or the input is reset.
    static void SetAxis(std::string_view name, float value);
    // Where a finger is (or will be after the pending injections); false when it is not down.
    static bool FingerPosition(int fingerId, Vector2& position);
};

}  // namespace platform
