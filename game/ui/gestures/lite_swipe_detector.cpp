/*
 * Follows the first live touch frame by frame: Began stores the start point and time, then Moved
 * frames go through Check until one matches. A match fills Direction and Velocity before
 * SwipeDetected is raised, so listeners can read both. A frame without a tracker or a live touch
 * changes nothing.
 */
#include "game/ui/gestures/lite_swipe_detector.h"

#include <cmath>

#include "game/ui/gestures/lite_touch_tracker.h"
#include "game/ui/gestures/recognizer_math.h"

void LiteSwipeDetector::Detect() {
    LiteTouchTracker* tracker = LiteTouchTracker::Instance();
    if (!tracker || tracker->LiveTouches.empty()) return;
    const LiteTouch& touch = *tracker->LiveTouches.front();
    if (touch.Phase == GestureTouchPhase::Began) {
        remaining_ = Directions;
        startPoint_ = touch.Position;
        startTime_ = gesture_math::Now();
        detected_ = false;
    } else if (touch.Phase == GestureTouchPhase::Moved && !detected_ && Check(touch)) {
        detected_ = true;
        SwipeDetected.Invoke(Direction);
    }
}

bool LiteSwipeDetector::Check(const LiteTouch& touch) {
    const float now = gesture_math::Now();
    if (MaxDuration > 0.0f && now - startTime_ > MaxDuration) return false;
    // Distances are unsigned centimetres from the start point: at 50 pixels per centimetre, going
    // from x 100 to x 300 gives dx 4.
    const float dx = std::fabs(startPoint_.x - touch.Position.x) / LiteTouchTracker::PixelsPerCentimetre();
    const float dy = std::fabs(startPoint_.y - touch.Position.y) / LiteTouchTracker::PixelsPerCentimetre();
    float travel = 0.0f;
    if (!SwipeRecognizer::MatchDirection(remaining_, touch.DeltaPosition, dx, dy, MinDistanceCm,
                                         MaxDeviationCm, Direction, travel))
        return false;
    Velocity = travel / (now - startTime_);
    return true;
}
