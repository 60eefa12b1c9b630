#include "game/backend/services/flow_step_ticker.h"

#include "game/framework/flow_step_host.h"
#include "game/framework/game_object_util.h"
#include "game/framework/service_locator.h"

namespace {

platform::Ref<FlowStepTicker>& cached() {
    static platform::Ref<FlowStepTicker> ticker;
    return ticker;
}

}  // namespace

bool FlowStepTicker::TickEnumerator::MoveNext() {
    if (disposed_) return false;
    if (step_) step_->Update(kTick);
    return true;
}

void FlowStepTicker::TickEnumerator::Reset() {
    throw std::logic_error("FlowStepTicker: the tick sequence cannot be reset");
}

FlowStepTicker& FlowStepTicker::Instance() {
    if (!cached()) cached() = platform::Ref<FlowStepTicker>(&ServiceLocator::Get<FlowStepTicker>());
    return *cached();
}

void FlowStepTicker::Start() {
    const platform::Ref<FlowStepHost> host = GameObjectUtil::GetOrAddComponent<FlowStepHost>(&gameObject());
    step_ = host ? host->get_Root() : std::make_shared<FlowStep>("", StepCondition(), true, true);
    StartCoroutine(Tick());
}

platform::Routine FlowStepTicker::Tick() {
    TickEnumerator ticks(step_);
    while (ticks.MoveNext()) co_await platform::NextFrame{};
}
