#pragma once
// One reusable record per finger id, refreshed from the platform's touch every frame. Recognisers
// share the records, so the same finger is the same record across frames.
#include <string>

#include "platform/input/touch.h"
#include "platform/math/vector2.h"

// The platform's phase values, used unchanged; a cancelled touch is stored as Ended.
enum class GestureTouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

class GestureTouch {
public:
    explicit GestureTouch(int fingerId) : FingerId(fingerId) {}

    void Populate(const platform::Touch& touch);
    platform::Vector2 PreviousPosition() const { return Position - DeltaPosition; }
    std::string ToString() const;

    const int FingerId;
    platform::Vector2 Position;
    platform::Vector2 StartPosition;  // at the last Began; kept until the next one
    platform::Vector2 DeltaPosition;
    float DeltaTime = 0.0f;
    int TapCount = 0;
    GestureTouchPhase Phase = GestureTouchPhase::Ended;
};
