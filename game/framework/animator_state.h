#pragma once

// A state of AnimatorStateMachine<T>: it runs only while layer 0 of the machine's animator plays the
// state named by its hash (the full path, "Layer.State"); a state with hash 0 runs always.

#include <string_view>

#include "game/framework/state_set.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_state_info.h"

template <class T>
class AnimatorStateMachine;

template <class T>
class AnimatorState : public BasicState<AnimatorStateMachine<T>, T> {
public:
    AnimatorState() = default;
    explicit AnimatorState(int nameHash) : BasicState<AnimatorStateMachine<T>, T>(nameHash) {}
    explicit AnimatorState(std::string_view fullPath)
        : AnimatorState(platform::Animator::StringToHash(fullPath)) {}

    virtual void Execute(const platform::AnimatorStateInfo& info, float deltaTime) {
        (void)info;
        (void)deltaTime;
    }
};
