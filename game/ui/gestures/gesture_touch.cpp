/*
 * Copies a platform touch into its finger's lasting record.
 */
#include "game/ui/gestures/gesture_touch.h"

#include "platform/core/text_format.h"

void GestureTouch::Populate(const platform::Touch& touch) {
    Position = touch.position;
    DeltaPosition = touch.deltaPosition;
    DeltaTime = touch.deltaTime;
    TapCount = touch.tapCount;
    // Later phases leave StartPosition alone, so it still marks the origin while Position moves
    // on.
    if (touch.phase == platform::TouchPhase::Began) StartPosition = touch.position;
    // The cast relies on both enums sharing their values. Folding Canceled into Ended leaves
    // readers a single ending phase to test.
    Phase = touch.phase == platform::TouchPhase::Canceled ? GestureTouchPhase::Ended
                                                          : static_cast<GestureTouchPhase>(touch.phase);
}

std::string GestureTouch::ToString() const {
    return "[GestureTouch finger " + std::to_string(FingerId) + ", phase " +
           std::to_string(static_cast<int>(Phase)) + ", at (" + std::to_string(Position.x) + ", " +
           std::to_string(Position.y) + ")]";
}
