#pragma once
// A filler condition of the trees: always passes.
#include "platform/bt/condition_task.h"

class AlwaysTrueCondition : public platform::bt::ConditionTask {
protected:
    bool OnCheck() override { return true; }
};
