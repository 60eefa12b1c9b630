#pragma once
// A test component: a scrollable column of buttons at the right edge, each registering one kind of
// recogniser with a demonstration setting and logging handlers; the last removes them all.
#include "platform/anim/animation_curve.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/math/vector2.h"

class GestureDebugOverlay : public platform::Behaviour {
public:
    static constexpr float kButtonWidth = 250.0f;
    static constexpr const char* kCaptions[] = {
        "Tap",    "Long press", "Pan",          "Area stick", "Swipe",  "Stroke",    "Pinch",
        "Rotate", "Button",     "Pivot rotate", "Area",       "Circle", "Remove all"};

    // One pass of the column; the GUI pass calls it while the component is enabled.
    void OnGUI();

    platform::Ref<platform::Transform> Target;
    platform::Vector2 ScrollPosition;
    platform::AnimationCurve StickResponseCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Add(int button);

    int guiId_ = 0;
};
