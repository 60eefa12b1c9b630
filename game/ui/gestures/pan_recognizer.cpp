/*
 * Tracks fingers up to MaxTouches and adds up their movement until it reaches MinPanDistanceCm,
 * after which each valid move is reported. The deltas are taken between successive TouchLocation
 * values, so previous_ is renewed whenever fingers join or leave. The pan completes when fewer
 * than MinTouches remain.
 */
#include "game/ui/gestures/pan_recognizer.h"

#include <cmath>

#include "game/ui/gestures/recognizer_math.h"

using gesture_math::ToCm;

bool PanRecognizer::CountValid() const {
    const int n = static_cast<int>(TrackedTouches.size());
    return n >= MinTouches && n <= MaxTouches;
}

bool PanRecognizer::TouchesBegan(const TouchList& touches) {
    // Too many fingers fail the whole gesture instead of being ignored: with MaxTouches 1, a
    // second finger ends the pan.
    if (static_cast<int>(TrackedTouches.size() + touches.size()) > MaxTouches) {
        Fail();
        return false;
    }
    const bool running = Running();
    if (running && static_cast<int>(TrackedTouches.size()) >= MaxTouches) return false;
    if (State != GestureRecognizerState::Ready && !running) return false;
    for (GestureTouch* touch : touches) {
        if (static_cast<int>(TrackedTouches.size()) >= MaxTouches) break;
        if (touch->Phase != GestureTouchPhase::Began) continue;
        Track(touch);
        startPoint_ = touches[0]->Position;
    }
    if (CountValid()) {
        previous_ = TouchLocation();
        // A finger joining a recognised pan must not restart the distance threshold.
        if (State != GestureRecognizerState::RecognizedContinuing) {
            accumulated_ = 0.0f;
            State = GestureRecognizerState::InProgress;
        }
    }
    return false;
}

void PanRecognizer::TouchesMoved(const TouchList&) {
    if (!CountValid()) return;
    const platform::Vector2 location = TouchLocation();
    DeltaTranslation = location - previous_;
    DeltaTranslationCm = ToCm(DeltaTranslation.magnitude());
    previous_ = location;
    if (State == GestureRecognizerState::InProgress) {
        // Step lengths are summed, so going back and forth counts too: with a minimum of 0.2 cm,
        // two steps of 0.15 reach 0.3 and recognise on the second.
        accumulated_ += DeltaTranslationCm;
        if (std::fabs(accumulated_) >= MinPanDistanceCm)
            set_State(GestureRecognizerState::RecognizedContinuing);
        return;
    }
    set_State(GestureRecognizerState::RecognizedContinuing);
}

void PanRecognizer::TouchesEnded(const TouchList&) {
    // Read before UntrackEnded, while the lifted finger is still tracked.
    endPoint_ = TouchLocation();
    UntrackEnded();
    if (static_cast<int>(TrackedTouches.size()) < MinTouches) {
        if (State == GestureRecognizerState::RecognizedContinuing) GestureCompleted.Invoke(*this);
        Fail();
        return;
    }
    previous_ = TouchLocation();
    set_State(GestureRecognizerState::RecognizedContinuing);
}
