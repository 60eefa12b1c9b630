#pragma once
// A behaviour-tree action that posts the two player switches to the running battle.
#include "platform/bt/action_task.h"

class PostPlayerSwitchesTask : public platform::bt::ActionTask {
public:
    static constexpr const char* kNoControllers = "PostPlayerSwitchesTask: the match has no player controllers";

    bool FirstSwitch = true;
    bool SecondSwitch = true;

protected:
    void OnExecute() override;
};
