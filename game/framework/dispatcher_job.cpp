#include "game/framework/dispatcher_job.h"

#include <string>
#include <thread>
#include <utility>

namespace {

bool IsDoneState(DispatcherJob::State state) {
    return state == DispatcherJob::State::Finished || state == DispatcherJob::State::Failed;
}

}  // namespace

std::shared_ptr<DispatcherJob> DispatcherJob::Run(Work work) {
    auto job = std::make_shared<DispatcherJob>();
    job->SetState(State::Running);
    std::thread([job, work = std::move(work)] {
        try {
            work();
        } catch (...) {
            {
                std::lock_guard lock(job->mutex_);
                job->error_ = std::current_exception();
            }
            job->SetState(State::Failed);
            return;
        }
        job->SetState(State::Finished);
    }).detach();
    return job;
}

DispatcherJob::State DispatcherJob::get_State() const {
    std::lock_guard lock(mutex_);
    return state_;
}

bool DispatcherJob::get_IsDone() const {
    return IsDoneState(get_State());
}

void DispatcherJob::SetState(State next) {
    std::vector<Continuation> continuations;
    {
        std::lock_guard lock(mutex_);
        const bool allowed = (state_ == State::Created && next == State::Running) ||
                             (state_ == State::Running && IsDoneState(next));
        if (!allowed) {
            throw DispatcherJobError("DispatcherJob: cannot change state from " +
                                     std::to_string(static_cast<int>(state_)) + " to " +
                                     std::to_string(static_cast<int>(next)));
        }
        state_ = next;
        if (!IsDoneState(next)) return;
        continuations.swap(continuations_);
    }
    RunContinuations(continuations);
}

bool DispatcherJob::TryFinish(const std::function<void()>& store) {
    std::vector<Continuation> continuations;
    {
        std::lock_guard lock(mutex_);
        if (IsDoneState(state_)) return false;
        state_ = State::Running;
        store();
        state_ = State::Finished;
        continuations.swap(continuations_);
    }
    RunContinuations(continuations);
    return true;
}

void DispatcherJob::RunContinuations(std::vector<Continuation>& continuations) {
    done_.notify_all();
    for (const Continuation& continuation : continuations) continuation(*this);
}

void DispatcherJob::Wait() const {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return IsDoneState(state_); });
}

void DispatcherJob::ContinueWith(Continuation continuation) {
    {
        std::lock_guard lock(mutex_);
        if (!IsDoneState(state_)) {
            continuations_.push_back(std::move(continuation));
            return;
        }
    }
    continuation(*this);
}

std::exception_ptr DispatcherJob::get_Error() const {
    std::lock_guard lock(mutex_);
    return error_;
}
