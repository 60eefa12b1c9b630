#include "game/framework/startup_task_runner.h"

#include <exception>
#include <memory>
#include <string>

#include "game/framework/debug_log.h"
#include "platform/core/game_object.h"

namespace {

std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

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
    if (StartupTaskRegistry::Current() == registry_.get()) StartupTaskRegistry::SetCurrent(nullptr);
}

platform::Routine StartupTaskRunner::RunLoop() {
    std::vector<StartupTask*>& pending = registry_->GetPending();
    for (;;) {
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
    const std::exception_ptr error = endedWork_[&task];
    endedWork_.erase(&task);
    if (error) {
        task.MarkFailed(true);
        failed_.push_back(&task);
        DebugLog::LogError("{0} failed: {1}", task.ToString(), MessageOf(error));
        co_return;
    }
    task.MarkDone(true);
}

// Keeps how the work ended, so the task learns of a failure instead of waiting for good.
platform::Routine StartupTaskRunner::RunWork(StartupTask& task) {
    std::exception_ptr error;
    try {
        platform::Routine routine = task.work()();
        co_await std::move(routine);
    } catch (...) {
        error = std::current_exception();
    }
    endedWork_[&task] = error;
}
