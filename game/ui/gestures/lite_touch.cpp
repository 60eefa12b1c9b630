/*
 * Fills a reusable finger record from a platform touch and reports whether the primary mouse
 * button is in use.
 */
#include "game/ui/gestures/lite_touch.h"

#include "platform/input/input.h"

void LiteTouch::Populate(const platform::Touch& touch) {
    Position = touch.position;
    DeltaPosition = touch.deltaPosition;
    DeltaTime = touch.deltaTime;
    TapCount = touch.tapCount;
    // A cancelled touch ends like a lifted one; the other phases are cast, which needs equal enum
    // values.
    Phase = touch.phase == platform::TouchPhase::Canceled ? GestureTouchPhase::Ended
                                                          : static_cast<GestureTouchPhase>(touch.phase);
}

// Index 0 is a place in the platform's touch list, not a finger id, and FingerId keeps its
// constructed value.
void LiteTouch::PopulateFromFirstTouch() {
    Populate(platform::Input::GetTouch(0));
}

bool LiteTouch::MouseActive() {
    return platform::Input::GetMouseButtonUp(0) || platform::Input::GetMouseButton(0);
}

std::string LiteTouch::ToString() const {
    return "[LiteTouch finger " + std::to_string(FingerId) + ", phase " +
           std::to_string(static_cast<int>(Phase)) + ", at (" + std::to_string(Position.x) + ", " +
           std::to_string(Position.y) + ")]";
}
