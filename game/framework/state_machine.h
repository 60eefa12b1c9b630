#pragma once

// States as objects, one per class: the owner adds them, calls Update once per frame and states ask
// for a change of state from CheckTransitions. Main thread only, but for the event's add and remove.

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "game/framework/state.h"
#include "game/framework/state_set.h"

template <class T>
class StateMachine : public StateMachineBase<T> {
public:
    // Adds the initial state and enters it.
    StateMachine(T owner, std::unique_ptr<State<T>> initialState) : StateMachineBase<T>(std::move(owner)) {
        current_ = &AddState(std::move(initialState));
        current_->Enter();
    }
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    State<T>& AddState(std::unique_ptr<State<T>> state) {
        return states_.Add(std::move(state), *this, this->owner_);
    }

    // The state of class S, now current. Asking for the current state's own class changes nothing.
    template <class S>
    S& ChangeState() {
        static_assert(std::is_base_of_v<State<T>, S>);
        if (typeid(*current_) == typeid(S)) return static_cast<S&>(*current_);
        current_->Exit();
        previous_ = current_;
        State<T>& next = states_.Get(typeid(S));
        current_ = &next;
        next.Enter();
        // After Enter, which may still read the time spent in the state just left.
        elapsed_ = 0.0f;
        this->changed_.Raise();
        return static_cast<S&>(next);
    }

    // A change made in CheckTransitions has the new state execute in the same frame.
    void Update(float deltaTime) {
        elapsed_ += deltaTime;
        current_->CheckTransitions();
        current_->Execute(deltaTime);
    }

    State<T>& get_CurrentState() const { return *current_; }
    State<T>* get_PreviousState() const { return previous_; }
    float get_ElapsedTime() const { return elapsed_; }

private:
    State<T>* previous_ = nullptr;
    float elapsed_ = 0.0f;
    StateSet<StateMachine, State<T>> states_;
    State<T>* current_ = nullptr;
};
