#pragma once
// A behaviour-tree action that plays panels in or out: for each blackboard name in its list, the
// panel held under that name plays in (true) or out (false). It never ends itself: it runs until its
// graph stops it.
#include <string>
#include <utility>
#include <vector>

#include "platform/bt/action_task.h"
#include "platform/core/object.h"

namespace platform::bt {
class Blackboard;
}  // namespace platform::bt

class ListTargetAction : public platform::bt::ActionTask {
public:
    // Blackboard variable name -> play in; played in this order.
    std::vector<std::pair<std::string, bool>> targets;
    platform::Ref<platform::bt::Blackboard> blackboard;

protected:
    void OnExecute() override;
};
