/*
 * Each transition writes the status before its hook runs, so OnExecute can already end the action,
 * and a Stop or EndAction made inside OnStop returns at once.
 */
#include "platform/bt/action_task.h"

namespace platform::bt {

void ActionTask::Execute() {
    if (status_ == TaskStatus::Running) return;
    status_ = TaskStatus::Running;
    OnExecute();
}

void ActionTask::Update() {
    if (status_ == TaskStatus::Running) OnUpdate();
}

void ActionTask::Stop() {
    if (status_ != TaskStatus::Running) return;
    status_ = TaskStatus::Resting;
    OnStop();
}

void ActionTask::EndAction(bool success) {
    if (status_ != TaskStatus::Running) return;
    status_ = success ? TaskStatus::Success : TaskStatus::Failure;
    OnStop();
}

}  // namespace platform::bt
