#pragma once
// A behaviour-tree action: started with Execute, updated every tick while it runs, ended by the action
// itself (EndAction) or stopped from outside (Stop).
#include "platform/bt/task_status.h"

namespace platform::bt {

class ActionTask {
public:
    virtual ~ActionTask() = default;

    // Starts the action (again, once it has ended); OnExecute may already end it.
    void Execute();
    // OnUpdate while the action runs.
    void Update();
    // Stops a running action without a result; OnStop runs.
    void Stop();

    TaskStatus status() const { return status_; }
    bool isRunning() const { return status_ == TaskStatus::Running; }

protected:
    virtual void OnExecute() {}
    virtual void OnUpdate() {}
    virtual void OnStop() {}
    // Ends a running action with its result; OnStop runs.
    void EndAction(bool success);

private:
    TaskStatus status_ = TaskStatus::Resting;
};

}  // namespace platform::bt
