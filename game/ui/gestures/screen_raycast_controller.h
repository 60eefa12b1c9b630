#pragma once
// Lets screens react to gestures on scene objects: six recognisers whose events are relayed with the
// object under the gesture's screen point (a ray from the main camera), or none.
#include <memory>

#include "game/framework/delegate.h"
#include "game/ui/gestures/long_press_recognizer.h"
#include "game/ui/gestures/pan_recognizer.h"
#include "game/ui/gestures/pinch_recognizer.h"
#include "game/ui/gestures/rotation_recognizer.h"
#include "game/ui/gestures/tap_recognizer.h"
#include "game/ui/gestures/touch_area_recognizer.h"
#include "platform/math/vector2.h"

namespace platform {
class GameObject;
}

class ScreenRaycastController {
public:
    using Relay = MulticastDelegate<GestureRecognizer&, platform::GameObject*>;
    using TouchRelay = MulticastDelegate<GestureRecognizer&, GestureTouch&, platform::GameObject*>;

    // The shared controller, made (and its recognisers registered) on first use.
    static ScreenRaycastController& get_Instance();
    // Switches the screen's touch handling on: the gesture layer's recognisers give way to its own.
    static void Activate() { get_Instance().RegisterRecognizers(); }

    ScreenRaycastController();
    ScreenRaycastController(const ScreenRaycastController&) = delete;
    ScreenRaycastController& operator=(const ScreenRaycastController&) = delete;

    void HookEvents();
    void RegisterRecognizers();
    static void RemoveAllRecognizers();
    // The object whose collider the main camera's ray through the point hits first, or none.
    platform::GameObject* Raycast(const platform::Vector2& screenPoint) const;
    void UseShortLongPress() { LongPress->MinDuration = 0.15f; }
    void UseNormalLongPress() { LongPress->MinDuration = 0.5f; }
    // Empties OnTap to OnLongPressCompleted.
    void ClearRelays();
    // Clears those relays and the gesture layer, and puts unhooked, unregistered recognisers into the
    // pan, tap, pinch and long press.
    void Rebuild();

    std::shared_ptr<TapRecognizer> Tap;
    std::shared_ptr<PanRecognizer> Pan;
    std::shared_ptr<PinchRecognizer> Pinch;
    std::shared_ptr<LongPressRecognizer> LongPress;
    std::shared_ptr<RotationRecognizer> Rotation;
    std::shared_ptr<TouchAreaRecognizer> Touch;

    Relay OnTap;
    Relay OnPanRecognized;
    Relay OnPanCompleted;
    Relay OnPinchRecognized;
    Relay OnPinchCompleted;
    Relay OnLongPressRecognized;
    Relay OnLongPressCompleted;
    Relay OnRotationRecognized;
    Relay OnRotationCompleted;
    TouchRelay OnTouchEntered;
    TouchRelay OnTouchMoved;
    TouchRelay OnTouchExited;

    bool SkipOverBlockingLayer = true;
    int ExcludedLayers = 1 << 2;

private:
    void RelayAt(const Relay& relay, GestureRecognizer& recognizer, const platform::Vector2& point) const;
    void RelayTouch(const TouchRelay& relay, GestureRecognizer& recognizer, GestureTouch& touch) const;
};
