/*
 * Builds the graph of start-up tasks inside the current registry. Declare and AddDependency look
 * work up there and create its task on first mention, so a dependency may be named before it is
 * declared itself. Each new edge is checked for a cycle before it is stored, and the Mark methods
 * move a task through its states.
 */
#include "game/framework/startup_task.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "game/framework/debug_log.h"
#include "game/framework/startup_task_registry.h"

namespace {

StartupTaskRegistry& RequireRegistry() {
    StartupTaskRegistry* registry = StartupTaskRegistry::Current();
    DebugLog::Assert(registry != nullptr, StartupTask::kNoRegistry);
    if (!registry) throw std::logic_error(StartupTask::kNoRegistry);
    return *registry;
}

StartupTask& FindOrCreate(StartupTaskRegistry& registry, const StartupTaskFunc& work) {
    if (StartupTask* found = registry.Get(work)) return *found;
    auto task = std::make_unique<StartupTask>(work);
    // Taken before the move below empties the pointer; the task object itself stays put.
    StartupTask& created = *task;
    registry.Add(std::move(task));
    return created;
}

// Whether `target` needs `from`, directly or through other pending tasks (or is it).
bool Reachable(const StartupTaskRegistry& registry, const StartupTask& from, const StartupTask& target) {
    if (&from == &target) return true;
    // The walk ends because AddDependency never stores an edge that closes a cycle.
    for (const StartupTask* dependent : registry.GetDependents(from)) {
        if (Reachable(registry, *dependent, target)) return true;
    }
    return false;
}

}  // namespace

StartupTask& StartupTask::Declare(const StartupTaskFunc& work,
                                  std::initializer_list<StartupTaskFunc> dependencies) {
    StartupTaskRegistry& registry = RequireRegistry();
    StartupTask& task = FindOrCreate(registry, work);
    for (const StartupTaskFunc& dependency : dependencies) task.AddDependency(dependency);
    return task;
}

// Only keeps the work; FindOrCreate is what adds the task to a registry.
StartupTask::StartupTask(StartupTaskFunc work) : work_(std::move(work)) {}

StartupTask& StartupTask::AddDependency(const StartupTaskFunc& dependency) {
    StartupTaskRegistry& registry = RequireRegistry();
    StartupTask& needed = FindOrCreate(registry, dependency);
    // With A already needing B, B.AddDependency(A) starts at B, finds A among its dependents and
    // throws; a task naming itself matches at once.
    if (Reachable(registry, *this, needed)) {
        throw StartupTaskCycleError("StartupTask: " + ToString() + " cannot depend on " + needed.ToString() +
                                    ", which already depends on it");
    }
    dependencies_.push_back(&needed);
    return needed;
}

bool StartupTask::AreDependenciesDone() const {
    // True for an empty list; a failed dependency keeps this false for good, since no Mark method
    // leaves Failed.
    return std::all_of(dependencies_.begin(), dependencies_.end(),
                       [](const StartupTask* task) { return task->IsDone(); });
}

std::string StartupTask::ToString() const {
    return "StartupTask(" + work_.declaringType() + "." + work_.functionName() + ")";
}

void StartupTask::MarkRunning(bool flag) {
    if (flag && state_ == State::Idle) state_ = State::Running;
}

void StartupTask::MarkDone(bool flag) {
    if (flag && state_ == State::Running) state_ = State::Done;
}

void StartupTask::MarkFailed(bool flag) {
    if (flag && state_ == State::Running) state_ = State::Failed;
}
