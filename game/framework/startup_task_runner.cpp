/*
 * Drives the start-up tasks with three layers of coroutines. Start publishes a fresh registry and
 * launches RunLoop, which takes ready tasks off the pending list and gives each a RunTask. RunTask
 * starts RunWork and waits for its entry in endedWork_, then marks the task done or failed.
 */
#include "game/framework/startup_task_runner.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/framework/debug_log.h"
#include "platform/core/game_object.h"

platform::Ref<StartupTaskRunner> StartupTaskRunner::Create() {
    platform::Ref<platform::GameObject> object = platform::GameObject::Create(kObjectName);
    platform::Object::DontDestroyOnLoad(object.get());
    return object->AddComponent<StartupTaskRunner>();
}

void StartupTaskRunner::Start() {
    registry_ = std::make_unique<StartupTaskRegistry>();
    StartupTaskRegistry::SetCurrent(registry_.get());
    StartCoroutine(RunLoop());
}

void StartupTaskRunner::OnDestroy() {
    // Clears the slot only while it still holds this runner's registry, so another runner's stays
    // published.
    if (StartupTaskRegistry::Current() == registry_.get()) StartupTaskRegistry::SetCurrent(nullptr);
}

platform::Routine StartupTaskRunner::RunLoop() {
    std::vector<StartupTask*>& pending = registry_->GetPending();
    for (;;) {
        // Backwards by index, because the erase below shifts only entries after i: with three
        // pending tasks the visits are 2, 1, 0, and removing 1 leaves 0 in place.
        for (std::size_t i = pending.size(); i-- > 0;) {
            StartupTask* task = pending[i];
            if (task->AreDependenciesDone() && task->IsIdle()) {
                pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
                StartCoroutine(RunTask(*task));
            }
        }
        co_await platform::WaitForEndOfFrame();
    }
}

platform::Routine StartupTaskRunner::RunTask(StartupTask& task) {
    task.MarkRunning(true);
    StartCoroutine(RunWork(task));
    co_await platform::WaitUntil([this, &task] { return endedWork_.count(&task) != 0; });
    // Copied out before the erase. The optional, not its text, tells of failure, so an empty
    // message still counts as one.
    const std::optional<std::string> failure = endedWork_[&task];
    endedWork_.erase(&task);
    if (failure) {
        task.MarkFailed(true);
        failed_.push_back(&task);
        DebugLog::LogError("{0} failed: {1}", task.ToString(), *failure);
        co_return;
    }
    task.MarkDone(true);
}

// Keeps how the work ended, so the task learns of a failure instead of waiting for good.
platform::Routine StartupTaskRunner::RunWork(StartupTask& task) {
    std::optional<std::string> failure;
    try {
        platform::Routine routine = task.work()();
        co_await std::move(routine);
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "an exception that is not a std::exception";
    }
    // Written on both paths: RunTask waits for this entry and would not resume without it.
    endedWork_[&task] = std::move(failure);
}
