#pragma once
// Gives the opponent of the running match a CPU behaviour: SetCpuActionSet (second, first).
#include <cstdint>

#include "game/ui/tasks/game_action_task_base.h"

class SetCpuActionSetTask : public GameActionTaskBase {
public:
    std::int32_t firstValue = 4;
    std::int32_t secondValue = 4;

protected:
    void OnExecute() override;
};
