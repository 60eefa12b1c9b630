#pragma once
// True once the server key-value store has loaded; false while none is registered.
#include "platform/bt/condition_task.h"

class KeyValueStoreReadyCondition : public platform::bt::ConditionTask {
protected:
    bool OnCheck() override;
};
