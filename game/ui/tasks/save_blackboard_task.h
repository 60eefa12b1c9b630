#pragma once
// Saves a blackboard's text under its key in the player's server data, then succeeds. A blackboard of
// another kind is logged and skipped; the task still succeeds so the tree goes on.
#include <string>

#include "platform/bt/action_task.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

class SaveBlackboardTask : public platform::bt::ActionTask {
public:
    std::string Key;
    platform::Ref<platform::Component> Blackboard;

protected:
    void OnExecute() override;
};
