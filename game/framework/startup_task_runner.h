#pragma once

// Runs the declared start-up tasks in dependency order, each as a coroutine: at the end of every frame
// it starts every pending task whose dependencies are done, scanning from the last declared. A task
// whose work raises is marked failed and logged; the tasks that need it never start.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/framework/startup_task.h"
#include "game/framework/startup_task_registry.h"
#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

class StartupTaskRunner : public platform::Behaviour {
public:
    static constexpr const char* kObjectName = "StartupTaskRunner";

    // A new object that survives scene changes, carrying a runner.
    static platform::Ref<StartupTaskRunner> Create();

    StartupTaskRegistry* get_Registry() const { return registry_.get(); }
    const std::vector<StartupTask*>& get_FailedTasks() const { return failed_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine RunLoop();
    platform::Routine RunTask(StartupTask& task);
    platform::Routine RunWork(StartupTask& task);

    std::unique_ptr<StartupTaskRegistry> registry_;
    std::vector<StartupTask*> failed_;
    // How the work of a running task ended: the failure's message, or none when it ended well.
    std::unordered_map<const StartupTask*, std::optional<std::string>> endedWork_;
};
