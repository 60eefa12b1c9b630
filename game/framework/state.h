#pragma once

// A state of StateMachine<T>: entered, checked and executed once per frame, left for another state.

#include <string_view>

#include "game/framework/state_set.h"
#include "platform/anim/animator.h"

template <class T>
class StateMachine;

template <class T>
class State : public BasicState<StateMachine<T>, T> {
public:
    State() = default;
    explicit State(int nameHash) : BasicState<StateMachine<T>, T>(nameHash) {}
    explicit State(std::string_view stateName) : State(platform::Animator::StringToHash(stateName)) {}

    virtual void Execute(float deltaTime) { (void)deltaTime; }
};
