#pragma once

// The behaviour-tree action that raises the versus cover without fighters and leaves the battle.

#include "game/ui/tasks/game_action_task_base.h"

namespace platform {
class GameObject;
}

class LeaveBattleAction : public GameActionTaskBase {
public:
    // The cover shows at full alpha without fighters.
    static void OnCoverShown(platform::GameObject* view);
    void Finish();

protected:
    void OnExecute() override;
};
