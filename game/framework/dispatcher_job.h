#pragma once

// A job of the main-thread dispatcher: work run on a worker thread of its own (no pool, no limit), with
// a state that moves Created -> Running -> Completed or Faulted, a done signal that a blocking Wait
// sleeps on, a recorded JobAggregateException and continuations that run once the job is finished.
// Locks are only ever taken from a member job to a combined job built over it, never back.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

enum class DispatcherJobState : std::int32_t { Created = 0, Running = 1, Completed = 2, Faulted = 3 };

// A state change that is not allowed, an unknown state code, or a wait that woke too early.
class DispatcherJobError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The failure of a job: the failures caught inside it, in the order they were added. A combined job's
// holds one aggregate per faulted member.
class JobAggregateException : public std::runtime_error {
public:
    static constexpr const char* kMessage = "One or more errors occurred in a dispatcher job.";

    JobAggregateException() : std::runtime_error(kMessage) {}

    const std::vector<std::exception_ptr>& InnerExceptions() const { return inner_; }
    void Add(std::exception_ptr failure) { inner_.push_back(std::move(failure)); }

private:
    std::vector<std::exception_ptr> inner_;
};

class DispatcherJob : public std::enable_shared_from_this<DispatcherJob> {
public:
    using State = DispatcherJobState;
    using Action = std::function<void()>;
    using Continuation = std::function<void(DispatcherJob&)>;
    using Ptr = std::shared_ptr<DispatcherJob>;

    static constexpr const char* kWaitWokeEarly = "DispatcherJob: the wait ended before the job finished";
    static constexpr const char* kMissingMember = "DispatcherJob::WhenAll: the job list holds a missing job";
    static constexpr const char* kContinuationFailed = "DispatcherJob: a continuation failed: ";

    DispatcherJob() = default;
    explicit DispatcherJob(Action action) : action_(std::move(action)) {}
    virtual ~DispatcherJob() = default;
    DispatcherJob(const DispatcherJob&) = delete;
    DispatcherJob& operator=(const DispatcherJob&) = delete;

    // A job for the action, already started.
    static Ptr Run(Action action);
    // The one shared finished job (Running for a moment after its first creation).
    static Ptr Completed();
    // Null -> std::invalid_argument naming the parameter; a null element -> std::invalid_argument.
    // No jobs: Completed(); otherwise a combined job over a copy of the list.
    static Ptr WhenAll(const std::vector<Ptr>* jobs);
    static Ptr WhenAll(const std::vector<Ptr>& jobs) { return WhenAll(&jobs); }

    // Clears the failure, moves to Running and runs the action on a new thread. Once, on a Created job
    // held by a shared_ptr.
    void Start();
    // Blocks until the job is finished; returns at once for a finished one. Never call it on the thread
    // that must finish the job.
    void Wait() const;
    // A new running job whose thread waits for this one and then calls the callback with it, whether it
    // completed or faulted. A throwing callback faults the new job only.
    Ptr ContinueWith(Continuation callback);
    // Called with this job on the thread that finishes it, or at once when it is finished already. A
    // queued one that throws is logged; the rest still run.
    void AddContinuation(Continuation callback);

    // The only way the state changes: the same state again does nothing; to Running from Created only;
    // to Completed or Faulted from Running only; anything else throws DispatcherJobError.
    void SetState(State next);
    State get_State() const { return state_.load(std::memory_order_acquire); }
    bool get_IsDone() const;
    bool IsFaulted() const { return get_State() == State::Faulted; }
    std::shared_ptr<const JobAggregateException> get_Failure() const;
    void set_Failure(std::shared_ptr<const JobAggregateException> failure);
    // The failure as an exception to rethrow; null without one.
    std::exception_ptr get_Error() const;

    static bool IsDoneState(State state) { return state == State::Completed || state == State::Faulted; }
    static std::string StateName(State state);

protected:
    // Finishes a job that is not finished yet (Created or Running): `store` runs under the job's lock,
    // so of several threads completing at once exactly one stores and finishes. False when finished.
    bool TryFinish(const std::function<void()>& store);
    // The same, ending Faulted with a one-item aggregate of the failure.
    bool TryFault(std::exception_ptr failure);

private:
    void RunBody();
    void SignalAndDrain();

    mutable std::mutex mutex_;  // the job lock: continuations, failure, signal
    mutable std::condition_variable doneSignal_;
    bool signalled_ = false;
    std::atomic<State> state_{State::Created};
    Action action_;
    std::shared_ptr<const JobAggregateException> failure_;
    std::deque<Continuation> continuations_;
};

// Waits for all its members: Completed when they all completed, Faulted with one inner aggregate per
// faulted member once none is left unfinished.
class CombinedJob final : public DispatcherJob {
public:
    static std::shared_ptr<CombinedJob> Create(std::vector<Ptr> members);

    const std::vector<Ptr>& get_Members() const { return members_; }
    // Runs under the combined job's own lock and does nothing once the job is finished, so members
    // finishing together make exactly one transition. A member not yet started counts as unfinished.
    void CheckAll();

private:
    explicit CombinedJob(std::vector<Ptr> members) : members_(std::move(members)) {}

    std::vector<Ptr> members_;
    std::mutex checkMutex_;
};
