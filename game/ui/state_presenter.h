#pragma once
// The presenter on a state panel's first element: it owns the panel's observable state, which the
// view listens to.
#include "game/framework/base_behaviour.h"
#include "game/framework/observable_value.h"

class StatePresenter : public BaseBehaviour {
public:
    // Once; later calls keep the state as it is.
    void Initialize() {
        if (initialized_) return;
        initialized_ = true;
        state_.set_Value(0);
    }
    bool initialized() const { return initialized_; }
    ObservableValue<int>& get_State() { return state_; }

private:
    ObservableValue<int> state_;
    bool initialized_ = false;
};
