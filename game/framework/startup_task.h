#pragma once

// A piece of start-up work with the tasks that must be done before it starts. Tasks live in the
// registry of the running StartupTaskRunner; declaring the same work again finds the same task.

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/framework/startup_task_func.h"

class StartupTaskCycleError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class StartupTask {
public:
    enum class State { Idle = 0, Running = 1, Done = 2, Failed = 3 };

    static constexpr const char* kNoRegistry = "StartupTask.Declare: no StartupTaskRunner has started";

    // Finds or creates the task of `work` and adds each dependency in order. Without a registry the
    // assertion is logged and std::logic_error raised; a cycle raises StartupTaskCycleError.
    static StartupTask& Declare(const StartupTaskFunc& work,
                                std::initializer_list<StartupTaskFunc> dependencies = {});

    // Creates a task in the registry in use.
    explicit StartupTask(StartupTaskFunc work);

    // The dependency's task, found or created; StartupTaskCycleError when it already needs this task,
    // directly or through others, and nothing is added.
    StartupTask& AddDependency(const StartupTaskFunc& dependency);
    bool AreDependenciesDone() const;

    // "StartupTask(Type.Function)".
    std::string ToString() const;

    const StartupTaskFunc& work() const { return work_; }
    const std::vector<StartupTask*>& dependencies() const { return dependencies_; }
    State state() const { return state_; }
    bool IsIdle() const { return state_ == State::Idle; }
    bool IsRunning() const { return state_ == State::Running; }
    bool IsDone() const { return state_ == State::Done; }
    bool IsFailed() const { return state_ == State::Failed; }
    // Idle -> running, running -> done or failed, when the flag is set; other moves are ignored.
    void MarkRunning(bool flag);
    void MarkDone(bool flag);
    void MarkFailed(bool flag);

private:
    StartupTaskFunc work_;
    std::vector<StartupTask*> dependencies_;
    State state_ = State::Idle;
};
