#pragma once
// True when any of the player's units has a linked owned model.
#include "platform/bt/condition_task.h"

class AnyLinkedUnitCondition : public platform::bt::ConditionTask {
protected:
    bool OnCheck() override;
};
