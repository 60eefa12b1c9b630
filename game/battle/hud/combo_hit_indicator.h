#pragma once
// The combo-hit count of a side: from two hits on it shows the count's sprite and animates each rise;
// a fall from above one animates it out.
#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"

class ComboHitIndicator : public platform::Behaviour {
public:
    std::vector<std::string> Sprites;
    platform::Ref<platform::Image> Image;
    platform::Ref<platform::Animator> Animator;

    void Awake() override;
    void SetCount(int count);
    int get_Count() const { return count_; }

private:
    int count_ = 0;
};
