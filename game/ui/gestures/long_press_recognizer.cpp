/*
 * Starts a timed wait when a press begins and recognises it if the recogniser is still InProgress
 * when the time is up. The touch callbacks and the Wait coroutine share waiting_ and State: Finish
 * changes both to stop a pending wait.
 */
#include "game/ui/gestures/long_press_recognizer.h"

#include "game/ui/gestures/recognizer_math.h"

using gesture_math::Now;
using gesture_math::ToCm;

bool LongPressRecognizer::TouchesBegan(const TouchList& touches) {
    if (!waiting_ && State == GestureRecognizerState::Ready &&
        (RequiredTouches == -1 || RequiredTouches == static_cast<int>(touches.size()))) {
        beginLocation_ = touches[0]->Position;
        waiting_ = true;
        GestureInput::Instance()->StartCoroutine(Wait(life_));
        Track(touches[0]);
        State = GestureRecognizerState::InProgress;
        return false;
    }
    if (RequiredTouches != -1) waiting_ = false;
    return false;
}

platform::Routine LongPressRecognizer::Wait(std::weak_ptr<const int> life) {
    // The deadline is fixed here, so changing MinDuration affects the next press, not this one.
    const float end = Now() + MinDuration;
    while (!life.expired() && waiting_ && Now() < end) co_await platform::NextFrame{};
    if (life.expired()) co_return;
    if (Now() >= end && State == GestureRecognizerState::InProgress)
        set_State(GestureRecognizerState::RecognizedContinuing);
    waiting_ = false;
}

// Completion is raised only for a press already recognised; an earlier release or slide fails
// without an event.
void LongPressRecognizer::Finish() {
    if (State == GestureRecognizerState::RecognizedContinuing) GestureCompleted.Invoke(*this);
    Fail();
    waiting_ = false;
}

void LongPressRecognizer::TouchesMoved(const TouchList& touches) {
    if (!Running()) return;
    // This is the straight distance from the start, not the path length, so a finger that wobbles
    // within MaxMovementCm keeps the press.
    if (ToCm((touches[0]->Position - beginLocation_).magnitude()) > MaxMovementCm) Finish();
}

void LongPressRecognizer::TouchesEnded(const TouchList&) {
    Finish();
}

void LongPressRecognizer::FireRecognized() {
    GestureRecognized.Invoke(*this);
}
