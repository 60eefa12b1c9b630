/*
 * Finds and caches the registered ticker, and advances a flow step by kTick on demand through an
 * enumerator that ends only when disposed.
 */
#include "game/backend/services/flow_step_ticker.h"

#include <stdexcept>

#include "game/framework/service_locator.h"
#include "platform/core/object.h"

namespace {

platform::Ref<FlowStepTicker>& cached() {
    static platform::Ref<FlowStepTicker> ticker;
    return ticker;
}

}  // namespace

bool FlowStepTicker::TickEnumerator::MoveNext() {
    if (disposed_) return false;
    // A null step still answers true, so the sequence runs on until Dispose.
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
