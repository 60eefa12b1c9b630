#pragma once

// A job of the main-thread dispatcher: work run on a worker thread of its own, with a state that moves
// created -> running -> finished or failed, a wait until it is done and continuations that run (on the
// thread that ends it) with the job once it is.

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

class DispatcherJobError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class DispatcherJob : public std::enable_shared_from_this<DispatcherJob> {
public:
    enum class State : std::int32_t { Created = 0, Running = 1, Finished = 2, Failed = 3 };
    using Work = std::function<void()>;
    using Continuation = std::function<void(DispatcherJob&)>;

    DispatcherJob() = default;

    // A running job whose work runs on a new worker thread; the caller does not wait. Work that throws
    // fails the job, with the exception kept.
    static std::shared_ptr<DispatcherJob> Run(Work work);

    State get_State() const;
    bool get_IsDone() const;
    // Created -> Running, Running -> Finished or Failed; anything else raises DispatcherJobError. Ending
    // the job wakes the waiters and runs the continuations.
    void SetState(State next);
    // Blocks until the job is done.
    void Wait() const;
    // Runs at once when the job is already done.
    void ContinueWith(Continuation continuation);
    // The exception of a failed job.
    std::exception_ptr get_Error() const;

protected:
    // Finishes a job that is not done yet, created or running: `store` runs under the job's lock, so
    // of several threads completing at once exactly one stores and finishes. False when already done.
    bool TryFinish(const std::function<void()>& store);

private:
    void RunContinuations(std::vector<Continuation>& continuations);

    mutable std::mutex mutex_;
    mutable std::condition_variable done_;
    State state_ = State::Created;
    std::exception_ptr error_;
    std::vector<Continuation> continuations_;
};
