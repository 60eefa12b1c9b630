/*
 * Looks up numbered states in a map and runs their actions; a state with no entry still becomes
 * current, only without actions.
 */
#include "game/framework/state_machine_behaviour.h"

#include <utility>

void StateMachineBehaviour::AddState(int state, Action enter, Action leave) {
    states_[state] = Actions{std::move(enter), std::move(leave)};
}

void StateMachineBehaviour::Run(int state, Action Actions::*which) const {
    const auto found = states_.find(state);
    if (found != states_.end() && found->second.*which) (found->second.*which)();
}

void StateMachineBehaviour::SetInitialState(int state) {
    current_ = state;
    Run(state, &Actions::enter);
}

void StateMachineBehaviour::ChangeState(int state) {
    if (current_ == state) return;
    // The leave action still sees the old current state. From 1 to 2: leave of 1 runs, previous
    // becomes 1, current 2, then enter of 2 runs.
    if (current_) Run(*current_, &Actions::leave);
    previous_ = current_;
    current_ = state;
    Run(state, &Actions::enter);
}
