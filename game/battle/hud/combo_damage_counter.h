#pragma once
// The two-digit combo damage counter: it appears once the value exceeds 1, counts up, and animates out
// on a smaller value with the old number still drawn.
#include <array>
#include <string>

#include "platform/anim/animator.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"

class ComboDamageCounter : public platform::Behaviour {
public:
    std::array<std::string, 10> DigitSprites{};
    platform::Ref<platform::Image> Tens;
    platform::Ref<platform::Image> Ones;
    platform::Ref<platform::Image> Graphic;
    platform::Ref<platform::Animator> Animator;

    void Awake() override;
    void SetValue(int value);
    int get_Shown() const { return shown_; }
    bool get_Visible() const { return visible_; }

private:
    void redraw();

    int shown_ = 0;
    bool visible_ = false;
};
