#pragma once
// A button on the screen: selected when a touch begins in its frame, deselected when the finger
// slides out of the highlighted (larger) frame, TouchUpInside when released while still selected.
#include "game/framework/delegate.h"
#include "game/ui/gestures/gesture_recognizer.h"

class TouchButtonRecognizer : public GestureRecognizer {
public:
    static constexpr float kDefaultHighlightExpansion = 40.0f;

    explicit TouchButtonRecognizer(const GestureRect& rect)
        : TouchButtonRecognizer(rect, kDefaultHighlightExpansion) {}
    TouchButtonRecognizer(const GestureRect& rect, float expansion);
    TouchButtonRecognizer(const GestureRect& defaultFrame, const GestureRect& highlightedFrame);

    bool TouchesBegan(const TouchList& touches) override;
    void TouchesMoved(const TouchList& touches) override;
    void TouchesEnded(const TouchList& touches) override;
    void FireRecognized() override {}

    virtual void OnSelected();
    virtual void OnDeselected();
    virtual void OnTouchUpInside();

    MulticastDelegate<TouchButtonRecognizer&> Selected;
    MulticastDelegate<TouchButtonRecognizer&> Deselected;
    MulticastDelegate<TouchButtonRecognizer&> TouchUpInside;
    GestureRect DefaultFrame;
    GestureRect HighlightedFrame;
};
