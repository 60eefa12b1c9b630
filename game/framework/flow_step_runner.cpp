#include "game/framework/flow_step_runner.h"

#include "game/framework/game_object_util.h"
#include "platform/core/type_registry.h"

const FlowStep::Ptr& FlowStepRunner::get_Root() {
    if (!host_) host_ = GameObjectUtil::GetOrAddComponent<FlowStepHost>(&gameObject());
    return host_->get_Root();
}

void FlowStepRunner::Awake() {
    get_Root();
    StartCoroutine(Run());
}

platform::Routine FlowStepRunner::Run() {
    for (;;) {
        // Re-read the host each frame: a destroyed host leaves the runner idle rather than dangling.
        if (host_) host_->get_Root()->Update(kTick);
        co_await platform::NextFrame{};
    }
}

void FlowStepRunner::RegisterType(platform::TypeRegistry& registry) {
    registry.add<FlowStepRunner>("FlowStepRunner").base<platform::Behaviour>();
    registry.add<FlowStepHost>("FlowStepHost").base<platform::Behaviour>();
}
