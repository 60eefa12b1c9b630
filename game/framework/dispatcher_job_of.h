#pragma once

// A dispatcher job that carries a result: it holds T's default until completed, once, by whichever
// thread gets there first. (Named apart from the plain DispatcherJob, which cannot share its name with
// a template.)

#include <exception>
#include <memory>
#include <mutex>
#include <utility>

#include "game/framework/dispatcher_job.h"

template <class T>
class DispatcherJobOf : public DispatcherJob {
public:
    DispatcherJobOf() = default;

    // False, keeping the first result, when the job is already done; otherwise stores the value and
    // finishes the job, which wakes its waiters and runs its continuations.
    bool TrySetResult(T value) {
        return TryFinish([&] {
            const std::lock_guard lock(resultMutex_);
            result_ = std::move(value);
        });
    }

    // False when the job is already done; otherwise ends it Faulted with the failure as the one inner
    // failure of its aggregate.
    bool TrySetException(std::exception_ptr failure) { return TryFault(std::move(failure)); }

    T get_Result() const {
        const std::lock_guard lock(resultMutex_);
        return result_;
    }

private:
    mutable std::mutex resultMutex_;
    T result_{};
};
