/*
 * Sorts a frame's touches by phase and calls the began, moved and ended handlers of the derived
 * class at most once each per frame. Handlers follow fingers through TrackedTouches and report
 * results through set_State or Fail, both of which lead back to Ready when a gesture is over.
 * Locations are averages over the tracked touches, so they can jump when a finger joins or leaves.
 * The touch records belong to GestureInput, and Reset drops the tracked pointers to them.
 */
#include "game/ui/gestures/gesture_recognizer.h"

#include <algorithm>
#include <typeinfo>

#include "platform/core/type_name.h"

namespace {

constexpr std::size_t kFrameTouchCapacity = 5;

}  // namespace

GestureRecognizer::GestureRecognizer() {
    TrackedTouches.reserve(kFrameTouchCapacity);
    FrameTouches.reserve(kFrameTouchCapacity);
}

bool GestureRecognizer::TouchesBegan(const TouchList&) {
    return false;
}
void GestureRecognizer::TouchesMoved(const TouchList&) {}
void GestureRecognizer::TouchesEnded(const TouchList&) {}

std::string GestureRecognizer::ToString() const {
    const platform::Vector2 at = TouchLocation();
    // typeid on *this gives the derived class, since the type is polymorphic.
    return "[" + platform::TypeName(typeid(*this)) + " state " + std::to_string(static_cast<int>(State)) +
           ", at (" + std::to_string(at.x) + ", " + std::to_string(at.y) + "), z " + std::to_string(ZIndex) +
           "]";
}

void GestureRecognizer::set_State(GestureRecognizerState state) {
    State = state;
    if (State == GestureRecognizerState::RecognizedContinuing || State == GestureRecognizerState::Recognized)
        FireRecognized();
    // State is read again instead of the argument, because a handler may have changed it; callers
    // then find Ready, not Recognized or Failed.
    if (State == GestureRecognizerState::Recognized || State == GestureRecognizerState::Failed) Reset();
}

// Not virtual: values a derived class keeps, such as AccumulatedTurn, survive until that class
// clears them itself.
void GestureRecognizer::Reset() {
    State = GestureRecognizerState::Ready;
    TrackedTouches.clear();
}

void GestureRecognizer::Fail() {
    State = GestureRecognizerState::Failed;
    Reset();
}

void GestureRecognizer::Track(GestureTouch* touch) {
    // A touch listed twice would count double in TouchLocation and StartLocation.
    if (!IsTracking(touch)) TrackedTouches.push_back(touch);
}

void GestureRecognizer::Untrack(const GestureTouch* touch) {
    std::erase(TrackedTouches, touch);
}

void GestureRecognizer::UntrackEnded() {
    std::erase_if(TrackedTouches, [](const GestureTouch* t) { return t->Phase == GestureTouchPhase::Ended; });
}

bool GestureRecognizer::Running() const {
    return State == GestureRecognizerState::InProgress ||
           State == GestureRecognizerState::RecognizedContinuing;
}

bool GestureRecognizer::IsTracking(const GestureTouch* touch) const {
    return std::find(TrackedTouches.begin(), TrackedTouches.end(), touch) != TrackedTouches.end();
}

bool GestureRecognizer::IsTrackingAny(const TouchList& touches) const {
    return std::any_of(touches.begin(), touches.end(),
                       [this](const GestureTouch* t) { return IsTracking(t); });
}

bool GestureRecognizer::CollectTrackedTouches(const TouchList& touches) {
    FrameTouches.clear();
    for (GestureTouch* touch : touches) {
        // The phase is not checked, so a moved or ended handler also gets tracked touches that did
        // neither. With ReceiveAllMovedTouches it gets the whole list, for ended touches as well.
        // The result lives in FrameTouches, which the next call overwrites.
        if (ReceiveAllMovedTouches || IsTracking(touch)) FrameTouches.push_back(touch);
    }
    return !FrameTouches.empty();
}

bool GestureRecognizer::CanRecognize() const {
    return Enabled && State != GestureRecognizerState::Failed && State != GestureRecognizerState::Recognized;
}

bool GestureRecognizer::IsInsideBoundary(const GestureTouch& touch) const {
    if (!Boundary) return true;
    const GestureRect& b = *Boundary;
    // Both edges count: X 10 with Width 80 accepts 10 to 90.
    return b.X <= touch.Position.x && touch.Position.x <= b.X + b.Width && b.Y <= touch.Position.y &&
           touch.Position.y <= b.Y + b.Height;
}

platform::Vector2 GestureRecognizer::TouchLocation() const {
    // Guards the division by the count; with touches, (0, 0) and (10, 20) average to (5, 10).
    if (TrackedTouches.empty()) return {};
    platform::Vector2 sum;
    for (const GestureTouch* t : TrackedTouches) sum = sum + t->Position;
    return sum / static_cast<float>(TrackedTouches.size());
}

platform::Vector2 GestureRecognizer::StartLocation() const {
    if (TrackedTouches.empty()) return {};
    platform::Vector2 sum;
    for (const GestureTouch* t : TrackedTouches) sum = sum + t->StartPosition;
    return sum / static_cast<float>(TrackedTouches.size());
}

void GestureRecognizer::ReceiveTouches(TouchList& touches) {
    if (!Enabled || State == GestureRecognizerState::Failed || State == GestureRecognizerState::Recognized)
        return;
    beganSent_ = movedSent_ = endedSent_ = false;
    // Walking backwards keeps the positions still to be visited within reach when Began touches
    // are removed.
    for (int i = static_cast<int>(touches.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(touches.size())) continue;
        GestureTouch& touch = *touches[static_cast<std::size_t>(i)];
        switch (touch.Phase) {
            case GestureTouchPhase::Began:
                if (!beganSent_ && IsInsideBoundary(touch)) {
                    // The handler is called first, so a recogniser with z-index 0 still sees the
                    // touch but never removes it.
                    if (TouchesBegan(touches) && ZIndex != 0) {
                        const auto before = touches.size();
                        std::erase_if(touches, [](const GestureTouch* t) {
                            return t->Phase == GestureTouchPhase::Began;
                        });
                        // For [Began, Moved, Began] at i = 2 the erase leaves one touch: i becomes
                        // 0, then 1, and the loop's decrement brings it to 0, the Moved touch.
                        i -= static_cast<int>(before - touches.size());
                        ++i;  // the loop's decrement moves below the current position
                    }
                }
                beganSent_ = true;
                break;
            case GestureTouchPhase::Moved:
                if (!movedSent_ && CollectTrackedTouches(touches)) {
                    TouchesMoved(FrameTouches);
                    movedSent_ = true;
                }
                break;
            case GestureTouchPhase::Stationary:
                // A still finger triggers no call by itself, though it can come along in
                // FrameTouches.
                break;
            case GestureTouchPhase::Ended:
            case GestureTouchPhase::Canceled:
                if (!endedSent_ && CollectTrackedTouches(touches)) {
                    TouchesEnded(FrameTouches);
                    endedSent_ = true;
                }
                break;
        }
    }
}
