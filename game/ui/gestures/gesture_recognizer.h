#pragma once
// The base of every gesture recogniser: a state machine, the touches it follows, an optional
// rectangle where its gestures may begin, and a z-index that lets it take new touches before the
// recognisers below it see them. Driven once per frame by GestureInput through ReceiveTouches.
#include <optional>
#include <string>
#include <vector>

#include "game/ui/gestures/gesture_recognizer_state.h"
#include "game/ui/gestures/gesture_rect.h"
#include "game/ui/gestures/gesture_touch.h"
#include "platform/math/vector2.h"

class GestureRecognizer {
public:
    using TouchList = std::vector<GestureTouch*>;

    GestureRecognizer();
    virtual ~GestureRecognizer() = default;
    GestureRecognizer(const GestureRecognizer&) = delete;
    GestureRecognizer& operator=(const GestureRecognizer&) = delete;

    // A true result means the recogniser took these touches.
    virtual bool TouchesBegan(const TouchList& touches);
    virtual void TouchesMoved(const TouchList& touches);
    virtual void TouchesEnded(const TouchList& touches);
    virtual void FireRecognized() = 0;
    virtual std::string ToString() const;

    GestureRecognizerState get_State() const { return State; }
    // Recognised states fire the event; Recognized and Failed then reset (read after the event).
    void set_State(GestureRecognizerState state);
    void Reset();

    bool IsTracking(const GestureTouch* touch) const;
    bool IsTrackingAny(const TouchList& touches) const;
    bool CollectTrackedTouches(const TouchList& touches);
    bool CanRecognize() const;
    bool IsInsideBoundary(const GestureTouch& touch) const;
    platform::Vector2 TouchLocation() const;
    platform::Vector2 StartLocation() const;

    // The per-frame entry point. A recogniser with a non-zero z-index whose began handler takes the
    // touches removes the Began ones from the shared list.
    void ReceiveTouches(TouchList& touches);

    // Ascending z-index.
    static bool CompareZ(const GestureRecognizer& a, const GestureRecognizer& b) {
        return a.ZIndex < b.ZIndex;
    }

    bool Enabled = true;
    std::optional<GestureRect> Boundary;
    int ZIndex = 0;
    GestureRecognizerState State = GestureRecognizerState::Ready;
    bool ReceiveAllMovedTouches = false;
    TouchList TrackedTouches;
    TouchList FrameTouches;

protected:
    // For failing from a handler: Failed, then reset, without an event.
    void Fail();
    // Adds the touch unless it is tracked already.
    void Track(GestureTouch* touch);
    void Untrack(const GestureTouch* touch);
    // Drops the tracked touches that ended this frame.
    void UntrackEnded();
    // InProgress or RecognizedContinuing.
    bool Running() const;

private:
    bool beganSent_ = false;
    bool movedSent_ = false;
    bool endedSent_ = false;
};
