#pragma once
// An image that takes the sprite of its step from step 2 on and fires its animator's step-up or
// step-down trigger as the step rises or falls.
#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"

class SteppedIndicatorView : public platform::Behaviour {
public:
    platform::Ref<platform::Image> Target;
    std::vector<std::string> StepSprites;
    // Taken from the own object at start when not set.
    platform::Ref<platform::Animator> StepAnimator;

    void SetStep(int step);
    int get_Step() const { return step_; }

protected:
    void Start() override;

private:
    int step_ = 0;
};
