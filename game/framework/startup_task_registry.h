#pragma once

// The tasks declared so far: those not yet started in declaration order, and every task by its work.

#include <memory>
#include <unordered_map>
#include <vector>

#include "game/framework/startup_task.h"
#include "game/framework/startup_task_func.h"

class StartupTaskRegistry {
public:
    // The registry of the running StartupTaskRunner, or null.
    static StartupTaskRegistry* Current();
    static void SetCurrent(StartupTaskRegistry* registry);

    // Takes the task: appends it to the pending tasks and files it under its work.
    void Add(std::unique_ptr<StartupTask> task);
    StartupTask* Get(const StartupTaskFunc& key) const;
    // The pending tasks that need `task`.
    std::vector<StartupTask*> GetDependents(const StartupTask& task) const;
    // The live list of tasks not yet started.
    std::vector<StartupTask*>& GetPending() { return tasks_; }

private:
    std::vector<StartupTask*> tasks_;
    std::unordered_map<StartupTaskFunc, std::unique_ptr<StartupTask>, StartupTaskFunc::Hash> byKey_;
};
