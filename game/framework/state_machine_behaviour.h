#pragma once
// A component that runs numbered states, each with an enter and a leave action: a change to the
// current state does nothing, any other leaves the current one first. Derived components fill the
// state table and pick the initial state.
#include <functional>
#include <map>
#include <optional>

#include "platform/core/behaviour.h"

class StateMachineBehaviour : public platform::Behaviour {
public:
    using Action = std::function<void()>;

    // Files (or replaces) the actions of a state; either may be empty.
    void AddState(int state, Action enter, Action leave);
    // Enters the state without leaving one.
    void SetInitialState(int state);
    void ChangeState(int state);

    std::optional<int> get_CurrentState() const { return current_; }
    std::optional<int> get_PreviousState() const { return previous_; }

private:
    struct Actions {
        Action enter;
        Action leave;
    };
    void Run(int state, Action Actions::*which) const;

    std::map<int, Actions> states_;
    std::optional<int> current_;
    std::optional<int> previous_;
};
