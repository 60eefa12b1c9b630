#pragma once
// The two round marks of a side: marks below the count are lit; a negative count plays the special
// animation on both.
#include <array>

#include "platform/anim/animator.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

class RoundMarkView : public platform::Behaviour {
public:
    std::array<platform::Ref<platform::Animator>, 2> Marks{};

    void SetCount(int count);
    int get_Count() const { return count_; }

private:
    int count_ = 0;
};
