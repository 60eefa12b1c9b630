#pragma once
// Follows every touch that begins inside its area, enters it or leaves it, and reports each of those
// moments with the touch. Without an area it covers the whole screen.
#include <optional>

#include "game/framework/delegate.h"
#include "game/ui/gestures/gesture_recognizer.h"

class TouchAreaRecognizer : public GestureRecognizer {
public:
    explicit TouchAreaRecognizer(std::optional<GestureRect> area = std::nullopt);

    bool TouchesBegan(const TouchList& touches) override;
    void TouchesMoved(const TouchList& touches) override;
    void TouchesEnded(const TouchList& touches) override;
    void FireRecognized() override {}

    MulticastDelegate<TouchAreaRecognizer&, GestureTouch&> TouchEntered;
    MulticastDelegate<TouchAreaRecognizer&, GestureTouch&> TouchStayed;
    MulticastDelegate<TouchAreaRecognizer&, GestureTouch&> TouchExited;
};
