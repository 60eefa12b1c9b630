/*
 * Calls the enable and disable hooks only when the state really changes.
 */
#include "platform/bt/condition_task.h"

namespace platform::bt {

void ConditionTask::Enable() {
    if (enabled_) return;
    enabled_ = true;
    OnEnable();
}

void ConditionTask::Disable() {
    if (!enabled_) return;
    enabled_ = false;
    OnDisable();
}

bool ConditionTask::Check() {
    // Invert does not apply here.
    if (!enabled_) return false;
    return OnCheck() != invert;
}

}  // namespace platform::bt
