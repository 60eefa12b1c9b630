/*
 * Walks a list of conditions and actions. Start enters the first step, Tick asks whether the
 * current one is finished, and LeaveStep enters the next at once, so several steps can pass in one
 * tick. Running past the last step sets Success, which also ends Tick's loop before it could index
 * beyond the list.
 */
#include "platform/bt/task_sequence_runner.h"

namespace platform::bt {

void TaskSequenceRunner::Start() {
    Stop();
    current_ = 0;
    status_ = TaskStatus::Running;
    EnterStep();
}

void TaskSequenceRunner::EnterStep() {
    if (current_ >= steps_.size()) {
        status_ = TaskStatus::Success;
        return;
    }
    if (ConditionTask* const* condition = std::get_if<ConditionTask*>(&steps_[current_])) {
        (*condition)->Enable();
    } else {
        std::get<ActionTask*>(steps_[current_])->Execute();
    }
}

void TaskSequenceRunner::LeaveStep() {
    if (ConditionTask* const* condition = std::get_if<ConditionTask*>(&steps_[current_])) {
        (*condition)->Disable();
    }
    ++current_;
    EnterStep();
}

void TaskSequenceRunner::Tick() {
    while (status_ == TaskStatus::Running) {
        if (ConditionTask* const* condition = std::get_if<ConditionTask*>(&steps_[current_])) {
            if (!(*condition)->Check()) return;
            LeaveStep();
            continue;
        }
        ActionTask& action = *std::get<ActionTask*>(steps_[current_]);
        if (action.isRunning()) action.Update();
        // Asked again after the update, so an action that ends now, or ended already in Execute,
        // lets the sequence go on in this tick.
        if (action.isRunning()) return;
        if (action.status() == TaskStatus::Failure) {
            status_ = TaskStatus::Failure;
            return;
        }
        LeaveStep();
    }
}

void TaskSequenceRunner::Stop() {
    if (status_ == TaskStatus::Running && current_ < steps_.size()) {
        if (ConditionTask* const* condition = std::get_if<ConditionTask*>(&steps_[current_])) {
            (*condition)->Disable();
        } else {
            std::get<ActionTask*>(steps_[current_])->Stop();
        }
    }
    status_ = TaskStatus::Resting;
}

}  // namespace platform::bt
