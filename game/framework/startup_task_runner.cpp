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

struct WorkOutcome {
    bool ended = false;
    std::exception_ptr error;
};

// Runs the work and keeps how it ended, so the task learns of a failure instead of waiting forever.
platform::Routine Guard(StartupTaskFunc work, std::shared_ptr<WorkOutcome> outcome) {
    try {
        co_await work();
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->ended = true;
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
    auto outcome = std::make_shared<WorkOutcome>();
    StartCoroutine(Guard(task.work(), outcome));
    co_await platform::WaitUntil([outcome] { return outcome->ended; });
    if (outcome->error) {
        task.MarkFailed(true);
        failed_.push_back(&task);
        DebugLog::LogError("{0} failed: {1}", task.ToString(), MessageOf(outcome->error));
        co_return;
    }
    task.MarkDone(true);
}
