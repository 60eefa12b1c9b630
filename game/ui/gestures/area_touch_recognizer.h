#pragma once
// Reports fingers entering and leaving an area: a touch that begins in it or slides into it raises
// Entered, a tracked touch that leaves or ends raises Exited.
#include "game/framework/delegate.h"
#include "game/ui/gestures/gesture_recognizer.h"

class AreaTouchRecognizer : public GestureRecognizer {
public:
    explicit AreaTouchRecognizer(const GestureRect& rect);

    bool TouchesBegan(const TouchList& touches) override;
    void TouchesMoved(const TouchList& touches) override;
    void TouchesEnded(const TouchList& touches) override;
    void FireRecognized() override {}

    MulticastDelegate<AreaTouchRecognizer&> Entered;
    MulticastDelegate<AreaTouchRecognizer&> Exited;
};
