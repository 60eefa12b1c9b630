#pragma once
// An on-screen pad of five touch zones on the bottom edge: left, right and an up bar in the
// bottom-left corner, buttons A and B in the bottom-right. Poll drives the gesture layer once and
// turns the zones' states into five flags.
#include <memory>

#include "game/ui/gestures/area_touch_recognizer.h"
#include "game/ui/gestures/gesture_rect.h"
#include "game/ui/gestures/touch_button_recognizer.h"

class VirtualPad {
public:
    VirtualPad();
    // The zones stay registered; only A's handler, which points at this pad, goes.
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    void Poll();
    // Translucent quads over the zones, for debugging; the pad neither keeps nor removes them.
    void ShowZones() const;

    GestureRect LeftZone() const { return *left_->Boundary; }
    GestureRect RightZone() const { return *right_->Boundary; }
    GestureRect UpZone() const { return *up_->Boundary; }
    GestureRect ButtonAZone() const { return *buttonA_->Boundary; }
    GestureRect ButtonBZone() const { return *buttonB_->Boundary; }

    bool LeftPressed = false;
    bool UpPressed = false;
    bool RightPressed = false;
    bool ButtonAPressed = false;  // only for the poll in which A was touched down
    bool ButtonBPressed = false;
    float ZoneWidth = 24.0f;  // design units
    float ZoneHeight = 30.0f;

private:
    std::shared_ptr<AreaTouchRecognizer> left_;
    std::shared_ptr<AreaTouchRecognizer> right_;
    std::shared_ptr<AreaTouchRecognizer> up_;
    std::shared_ptr<TouchButtonRecognizer> buttonA_;
    std::shared_ptr<TouchButtonRecognizer> buttonB_;
};
