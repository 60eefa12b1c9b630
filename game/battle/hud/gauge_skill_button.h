#pragma once
// The special-skill button: its fill shows the gauge, it animates when the gauge is full, and a press
// hands the special-skill input bit to the host.
#include "platform/anim/animator.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"

class GaugeSkillButton : public platform::Behaviour {
public:
    platform::Ref<platform::Image> FillImage;
    platform::Ref<platform::Animator> Animator;

    // Finds the fill child and the animator when they are not set; a button on its object presses it.
    void Awake() override;
    // 1 from 1 up, 0 below 0 (NaN too).
    void SetFill(float fill);
    float GetFill() const { return fill_; }
    // The charged trigger and, with a battle scene, the special card's select cue.
    void PlayReady();
    void PlayReset();
    void OnPress();

private:
    float fill_ = 0.0f;
};
