#pragma once
// The game's behaviour-tree actions: each runs for an agent component and says which when it stops.
// A task with its report flag set also reports, on stop, the graph its agent runs as the analytics
// context (only when the agent is a graph owner).
#include "platform/bt/action_task.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

class GameActionTaskBase : public platform::bt::ActionTask {
public:
    platform::Ref<platform::Component> Agent;
    bool reportOnStop = false;

protected:
    void OnStop() override;
};
