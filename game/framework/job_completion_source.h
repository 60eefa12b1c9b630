#pragma once

// The producer side of a DispatcherJobOf<T>: one thread sets the result, others wait for it or attach
// continuations to the job.

#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <utility>

#include "game/framework/dispatcher_job_of.h"

template <class T>
class JobCompletionSource {
public:
    static constexpr const char* kAlreadyCompleted = "JobCompletionSource: the job already has a result";

    JobCompletionSource() : job_(std::make_shared<DispatcherJobOf<T>>()) {}

    const std::shared_ptr<DispatcherJobOf<T>>& get_Job() const { return job_; }

    // True when this call completed the job; false once it was done, after waiting for it to be.
    bool TrySetResult(T value) {
        if (job_->TrySetResult(std::move(value))) return true;
        if (!job_->get_IsDone()) job_->Wait();
        return false;
    }

    // Faults the job unless it is done already.
    bool TrySetException(std::exception_ptr failure) { return job_->TrySetException(std::move(failure)); }

    // std::logic_error when the job already has a result.
    void SetResult(T value) {
        if (!TrySetResult(std::move(value))) throw std::logic_error(kAlreadyCompleted);
    }

    // Blocks on the job's wait until it is done.
    void Wait() const {
        if (!job_->get_IsDone()) job_->Wait();
    }

    // Polls every 10 ms until the job is done.
    bool WaitUntilDone() const {
        while (!job_->get_IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return true;
    }

private:
    std::shared_ptr<DispatcherJobOf<T>> job_;
};
