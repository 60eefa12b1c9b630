#pragma once
// A behaviour-tree action that switches the back action of the home screens on or off.
#include "platform/bt/action_task.h"

class SetBackEnabledTask : public platform::bt::ActionTask {
public:
    bool Enabled = true;

protected:
    void OnExecute() override;
};
