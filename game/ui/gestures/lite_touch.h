#pragma once
// One reusable record per finger for the lite touch layer; it has no start position.
#include <string>

#include "game/ui/gestures/gesture_touch.h"
#include "platform/input/touch.h"
#include "platform/math/vector2.h"

class LiteTouch {
public:
    explicit LiteTouch(int fingerId) : FingerId(fingerId) {}

    void Populate(const platform::Touch& touch);
    // The caller makes sure a touch exists.
    void PopulateFromFirstTouch();
    platform::Vector2 PreviousPosition() const { return Position - DeltaPosition; }
    // Mouse button 0 released this frame or held.
    static bool MouseActive();
    std::string ToString() const;

    const int FingerId;
    platform::Vector2 Position;
    platform::Vector2 DeltaPosition;
    float DeltaTime = 0.0f;
    int TapCount = 0;
    GestureTouchPhase Phase = GestureTouchPhase::Ended;
};
