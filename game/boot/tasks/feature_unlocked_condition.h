#pragma once
// True once the player has unlocked the feature; false while the main data service is not there yet.
#include <cstdint>

#include "platform/bt/condition_task.h"

class FeatureUnlockedCondition : public platform::bt::ConditionTask {
public:
    std::int32_t featureId = 0;

protected:
    bool OnCheck() override;
};
