#pragma once
// A behaviour-tree condition on the first player's motion value in the running match: below the
// threshold (mode 0) or above it (mode 1), strictly; any other mode, or no match, never holds.
#include "platform/bt/condition_task.h"

class BattlePlayerControllers;

class MotionValueCondition : public platform::bt::ConditionTask {
public:
    static constexpr const char* kNoMatch = "MotionValueCondition: no match with a first player is running";

    int Mode = 0;
    float Threshold = 1.0f;

    // The match's controllers when they hold a first entry; null (with an error) otherwise.
    static BattlePlayerControllers* GetPlayerControllers();

    bool OnCheck() override;
};
