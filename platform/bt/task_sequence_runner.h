#pragma once
// The small runner of the behaviour-tree stand-in: a sequence of steps, ticked once per frame. A
// condition step holds the sequence until its check is true; an action step holds it until the action
// ends, and a failed action ends the whole sequence as failed. Steps are not owned.
#include <cstddef>
#include <variant>
#include <vector>

#include "platform/bt/action_task.h"
#include "platform/bt/condition_task.h"
#include "platform/bt/task_status.h"

namespace platform::bt {

class TaskSequenceRunner {
public:
    using Step = std::variant<ConditionTask*, ActionTask*>;

    void Add(ConditionTask& condition) { steps_.emplace_back(&condition); }
    void Add(ActionTask& action) { steps_.emplace_back(&action); }

    // Starts from the first step; a running sequence is stopped first.
    void Start();
    // Advances as far as the steps allow in this tick.
    void Tick();
    // Disables the waiting condition or stops the running action.
    void Stop();

    TaskStatus status() const { return status_; }
    std::size_t currentStep() const { return current_; }

private:
    void EnterStep();
    void LeaveStep();

    std::vector<Step> steps_;
    std::size_t current_ = 0;
    TaskStatus status_ = TaskStatus::Resting;
};

}  // namespace platform::bt
