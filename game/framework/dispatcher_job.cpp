/*
 * Runs each started job's action on a detached thread and carries the outcome to waiters and
 * continuations. Finishing has two steps: the final state and signalled_ are set under mutex_,
 * then SignalAndDrain runs with the lock released. SetState, TryFinish and TryFault all end that
 * way. CombinedJob builds on this by registering a check with its members. Code holding mutex_
 * must not call a method that locks it again, since the mutex is not recursive.
 */
#include "game/framework/dispatcher_job.h"

#include <thread>
#include <utility>

#include "game/framework/debug_log.h"

namespace {

std::string DescribeFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
}

}  // namespace

std::string DispatcherJob::StateName(State state) {
    switch (state) {
        case State::Created:
            return "Created";
        case State::Running:
            return "Running";
        case State::Completed:
            return "Completed";
        case State::Faulted:
            return "Faulted";
    }
    // Reached only by a value outside the enumerators: 7 gives "7".
    return std::to_string(static_cast<std::int32_t>(state));
}

DispatcherJob::Ptr DispatcherJob::Run(Action action) {
    auto job = std::make_shared<DispatcherJob>(std::move(action));
    job->Start();
    return job;
}

DispatcherJob::Ptr DispatcherJob::Completed() {
    // A local static is initialised once even when several threads arrive first; later calls share
    // that job.
    static const Ptr shared = Run([] {});
    return shared;
}

DispatcherJob::Ptr DispatcherJob::WhenAll(const std::vector<Ptr>* jobs) {
    if (!jobs) throw std::invalid_argument("DispatcherJob::WhenAll: jobs is null (parameter 'jobs')");
    // The combined job works on this copy, so later changes to the caller's list don't affect it.
    std::vector<Ptr> copy = *jobs;
    for (const Ptr& job : copy) {
        if (!job) throw std::invalid_argument(kMissingMember);
    }
    if (copy.empty()) return Completed();
    return CombinedJob::Create(std::move(copy));
}

void DispatcherJob::Start() {
    set_Failure(nullptr);
    // Must precede the thread: RunBody ends with Completed or Faulted, which SetState accepts from
    // Running only.
    SetState(State::Running);
    // The captured shared_ptr keeps the job alive while the detached thread runs, even if the
    // caller drops its own.
    std::thread([self = shared_from_this()] { self->RunBody(); }).detach();
}

void DispatcherJob::RunBody() {
    try {
        if (action_) action_();
    } catch (...) {
        auto failure = std::make_shared<JobAggregateException>();
        failure->Add(std::current_exception());
        // Stored before the state change, so whoever is woken by Faulted finds the failure in
        // place.
        set_Failure(std::move(failure));
        SetState(State::Faulted);
        return;
    }
    SetState(State::Completed);
}

bool DispatcherJob::get_IsDone() const {
    return IsDoneState(get_State());
}

void DispatcherJob::SetState(State next) {
    {
        const std::lock_guard lock(mutex_);
        const State current = get_State();
        if (next == current) return;
        const auto code = static_cast<std::int32_t>(next);
        if (code < 0 || code > 3)
            throw DispatcherJobError("DispatcherJob: there is no job state " + std::to_string(code));
        // Created to Running and Running to Faulted pass; Created to Completed or Completed to
        // Running throws.
        const bool allowed = (next == State::Running && current == State::Created) ||
                             (IsDoneState(next) && current == State::Running);
        if (!allowed) {
            throw DispatcherJobError("DispatcherJob: cannot move from " + StateName(current) + " to " +
                                     StateName(next));
        }
        state_.store(next, std::memory_order_release);
        if (!IsDoneState(next)) return;
        signalled_ = true;
    }
    SignalAndDrain();
}

bool DispatcherJob::TryFinish(const std::function<void()>& store) {
    {
        const std::lock_guard lock(mutex_);
        if (get_IsDone()) return false;
        // Writes state_ directly because SetState would lock mutex_ again. The stored result
        // precedes the release store of Completed, so a thread that reads Completed also sees the
        // result.
        state_.store(State::Running, std::memory_order_release);
        store();
        state_.store(State::Completed, std::memory_order_release);
        signalled_ = true;
    }
    SignalAndDrain();
    return true;
}

bool DispatcherJob::TryFault(std::exception_ptr failure) {
    auto aggregate = std::make_shared<JobAggregateException>();
    aggregate->Add(std::move(failure));
    {
        const std::lock_guard lock(mutex_);
        if (get_IsDone()) return false;
        state_.store(State::Running, std::memory_order_release);
        failure_ = std::move(aggregate);
        state_.store(State::Faulted, std::memory_order_release);
        signalled_ = true;
    }
    SignalAndDrain();
    return true;
}

void DispatcherJob::SignalAndDrain() {
    doneSignal_.notify_all();
    // The lock is released around each callback, so a callback may read this job; new continuations
    // see the finished state and run on their own thread at once.
    for (;;) {
        Continuation next;
        {
            const std::lock_guard lock(mutex_);
            if (continuations_.empty()) return;
            // Taken off the queue before it runs, so each callback runs once, in the order added.
            next = std::move(continuations_.front());
            continuations_.pop_front();
        }
        try {
            next(*this);
        } catch (...) {
            DebugLog::LogError(std::string(kContinuationFailed) + DescribeFailure(std::current_exception()));
        }
    }
}

void DispatcherJob::Wait() const {
    if (get_IsDone()) return;
    {
        std::unique_lock lock(mutex_);
        // The predicate covers spurious wake-ups and a notify sent before this thread began to
        // wait; signalled_ changes only under the same mutex.
        doneSignal_.wait(lock, [this] { return signalled_; });
    }
    if (!get_IsDone()) throw DispatcherJobError(kWaitWokeEarly);
}

DispatcherJob::Ptr DispatcherJob::ContinueWith(Continuation callback) {
    // Occupies a thread of its own for the whole wait, and the captured pointer keeps this job
    // alive until the callback returns.
    return Run([antecedent = shared_from_this(), callback = std::move(callback)] {
        antecedent->Wait();
        callback(*antecedent);
    });
}

void DispatcherJob::AddContinuation(Continuation callback) {
    {
        const std::lock_guard lock(mutex_);
        // Tested under the lock that finishing takes, so a callback is either queued before the
        // drain or sees the finished state; none is stranded between the two.
        if (!get_IsDone()) {
            continuations_.push_back(std::move(callback));
            return;
        }
    }
    callback(*this);
}

std::shared_ptr<const JobAggregateException> DispatcherJob::get_Failure() const {
    const std::lock_guard lock(mutex_);
    return failure_;
}

void DispatcherJob::set_Failure(std::shared_ptr<const JobAggregateException> failure) {
    const std::lock_guard lock(mutex_);
    failure_ = std::move(failure);
}

std::exception_ptr DispatcherJob::get_Error() const {
    const std::shared_ptr<const JobAggregateException> failure = get_Failure();
    // Wraps a copy of the whole aggregate, which is why a combined job's failure nests one
    // aggregate per faulted member.
    return failure ? std::make_exception_ptr(*failure) : nullptr;
}

std::shared_ptr<CombinedJob> CombinedJob::Create(std::vector<Ptr> members) {
    std::shared_ptr<CombinedJob> job(new CombinedJob(std::move(members)));
    // A member keeps the combined job alive until it finishes; AddContinuation runs the check at once
    // for a member that is finished already.
    for (const Ptr& member : job->members_) {
        member->AddContinuation([job](DispatcherJob&) { job->CheckAll(); });
    }
    return job;
}

void CombinedJob::CheckAll() {
    const std::lock_guard lock(checkMutex_);
    if (get_IsDone()) return;
    // Finishing is allowed from Running only, so a combined job still in Created moves there
    // first.
    if (get_State() == State::Created) SetState(State::Running);
    State result = State::Completed;
    std::shared_ptr<JobAggregateException> failures;
    // Rebuilt from scratch on each check. With members Completed, Faulted and Running, one failure
    // is collected but result is Running, so the job stays open; when the third completes, the
    // next check ends it Faulted with one inner failure.
    for (const Ptr& member : members_) {
        switch (member->get_State()) {
            case State::Created:
            case State::Running:
                result = State::Running;
                break;
            case State::Completed:
                break;
            case State::Faulted:
                if (!failures) failures = std::make_shared<JobAggregateException>();
                failures->Add(member->get_Error());
                break;
            default:
                throw DispatcherJobError("CombinedJob: a member has the unknown state " +
                                         std::to_string(static_cast<std::int32_t>(member->get_State())));
        }
    }
    set_Failure(failures);
    if (result == State::Running) return;
    SetState(failures ? State::Faulted : State::Completed);
}
