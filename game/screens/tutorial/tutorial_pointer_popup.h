#pragma once
// The tutorial's pointer: a text box with two texts and an arrow, laid over the control a step points
// at. Offsets are authored against a reference resolution and scaled to the popup's own rectangle.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/vector2.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace platform {
class Transform;
}

class TutorialPointerPopup : public platform::Behaviour {
public:
    platform::Ref<platform::Text> PrimaryText;
    platform::Ref<platform::Text> SecondaryText;
    platform::Ref<platform::RectTransform> Box;
    platform::Ref<platform::RectTransform> Arrow;
    platform::Vector2 ReferenceResolution{1080.0f, 1920.0f};

    // Re-parents arrow and box; without keeping world positions their rotations are reset.
    void Attach(platform::Transform& parent, bool keepWorld) const;
    // The arrow turns by -angle; both are placed at their offsets from the target's pivot.
    void Place(float angle, float arrowX, float arrowY, float boxX, float boxY) const;
    void SetBoxVisible(bool visible) const;
    void SetArrowVisible(bool visible) const;

private:
    platform::Vector2 Scaled(float x, float y) const;
};

// The popup's own button: it ends a step whose target has neither button nor toggle.
class TutorialPopupButton : public platform::Behaviour {
public:
    platform::Ref<platform::Button> Button;
};
