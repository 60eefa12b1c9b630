#pragma once

// The state machine of animator-driven characters: the current state's per-frame hooks run only while
// the animator's layer 0 plays it, and a change made in CheckTransitions executes from the next frame.
// It keeps no previous state and no elapsed time.

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "game/framework/animator_state.h"
#include "game/framework/state_set.h"
#include "platform/anim/animator.h"

template <class T>
class AnimatorStateMachine : public StateMachineBase<T> {
public:
    AnimatorStateMachine(platform::Animator& animator, T owner,
                         std::unique_ptr<AnimatorState<T>> initialState)
        : StateMachineBase<T>(std::move(owner)), animator_(&animator) {
        current_ = &AddState(std::move(initialState));
        current_->Enter();
    }
    AnimatorStateMachine(const AnimatorStateMachine&) = delete;
    AnimatorStateMachine& operator=(const AnimatorStateMachine&) = delete;

    AnimatorState<T>& AddState(std::unique_ptr<AnimatorState<T>> state) {
        return states_.Add(std::move(state), *this, this->owner_);
    }

    template <class S>
    S& ChangeState() {
        static_assert(std::is_base_of_v<AnimatorState<T>, S>);
        if (typeid(*current_) == typeid(S)) return static_cast<S&>(*current_);
        current_->Exit();
        AnimatorState<T>& next = states_.Get(typeid(S));
        current_ = &next;
        next.Enter();
        this->changed_.Raise();
        return static_cast<S&>(next);
    }

    void Update(float deltaTime) {
        const platform::AnimatorStateInfo info = animator_->GetCurrentAnimatorStateInfo(0);
        AnimatorState<T>* const state = current_;
        if (state->get_NameHash() != 0 && state->get_NameHash() != info.fullPathHash) return;
        state->CheckTransitions();
        if (current_ == state) state->Execute(info, deltaTime);
    }

    AnimatorState<T>& get_CurrentState() const { return *current_; }
    platform::Animator& get_Animator() const { return *animator_; }

private:
    AnimatorState<T>* current_ = nullptr;
    platform::Animator* animator_;
    StateSet<AnimatorStateMachine, AnimatorState<T>> states_;
};
