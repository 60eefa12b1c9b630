/*
 * Keeps two views of the declared start-up tasks: byKey_ owns them, while tasks_ holds plain
 * pointers that StartupTaskRunner erases as it starts them. A started task thus stays reachable
 * through Get but drops out of GetDependents.
 */
#include "game/framework/startup_task_registry.h"

#include <algorithm>
#include <utility>

namespace {

// The static starts out null, so Current gives null until the first SetCurrent.
StartupTaskRegistry*& CurrentSlot() {
    static StartupTaskRegistry* current = nullptr;
    return current;
}

}  // namespace

StartupTaskRegistry* StartupTaskRegistry::Current() {
    return CurrentSlot();
}

void StartupTaskRegistry::SetCurrent(StartupTaskRegistry* registry) {
    CurrentSlot() = registry;
}

void StartupTaskRegistry::Add(std::unique_ptr<StartupTask> task) {
    tasks_.push_back(task.get());
    byKey_.insert_or_assign(task->work(), std::move(task));
}

StartupTask* StartupTaskRegistry::Get(const StartupTaskFunc& key) const {
    const auto found = byKey_.find(key);
    return found == byKey_.end() ? nullptr : found->second.get();
}

std::vector<StartupTask*> StartupTaskRegistry::GetDependents(const StartupTask& task) const {
    std::vector<StartupTask*> dependents;
    for (StartupTask* pending : tasks_) {
        const auto& needs = pending->dependencies();
        if (std::find(needs.begin(), needs.end(), &task) != needs.end()) dependents.push_back(pending);
    }
    return dependents;
}
