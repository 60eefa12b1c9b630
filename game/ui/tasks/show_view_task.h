#pragma once
// Brings a panel up through the view stack and succeeds at once.
#include <string>

#include "game/ui/tasks/game_action_task_base.h"

class ShowViewTask : public GameActionTaskBase {
public:
    std::string ViewName;
    bool HideOthers = true;

protected:
    void OnExecute() override;
};
