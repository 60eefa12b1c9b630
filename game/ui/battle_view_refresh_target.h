#pragma once
// The view that follows a battle scene waiting in state 2: the game manager looks it up among the
// registered view controllers and runs its refresh step.
#include <functional>

#include "game/ui/view_controller.h"

class BattleViewRefreshTarget : public ViewController {
public:
    // What the step does beyond the controller's refresh; the screen sets it.
    std::function<void()> OnRefreshStep;

    void RefreshStep() {
        ++refreshes_;
        OnRefresh();
        if (OnRefreshStep) OnRefreshStep();
    }
    int get_Refreshes() const { return refreshes_; }

private:
    int refreshes_ = 0;
};
