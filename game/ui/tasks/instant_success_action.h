#pragma once
// A filler action of the trees: succeeds in the tick it starts.
#include "platform/bt/action_task.h"

class InstantSuccessAction : public platform::bt::ActionTask {
protected:
    void OnExecute() override { EndAction(true); }
};
