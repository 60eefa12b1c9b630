#pragma once
// Limits the actions the first player may use in the running battle to the listed kinds, or, with the
// clear flag, lifts the limit. An empty list with the flag off allows no action at all.
#include <cstdint>
#include <vector>

#include "game/ui/tasks/game_action_task_base.h"

class ActionMaskTask : public GameActionTaskBase {
public:
    std::vector<std::int32_t> actionKinds;
    bool clear = false;

protected:
    void OnExecute() override;
};
