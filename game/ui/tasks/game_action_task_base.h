#pragma once
// The game's behaviour-tree actions: each runs for an agent object and says which when it stops.
#include "platform/bt/action_task.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class GameActionTaskBase : public platform::bt::ActionTask {
public:
    platform::Ref<platform::GameObject> Agent;

protected:
    void OnStop() override;
};
