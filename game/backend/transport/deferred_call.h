#pragma once
// One call the limits refused (or a retry): why, how to run its gate again, and when it was queued
// (real seconds of the runtime clock).
#include <functional>
#include <string>
#include <utility>

#include "platform/core/time.h"

class DeferredCall {
public:
    DeferredCall(std::string reason, std::function<void()> retry)
        : reason_(std::move(reason)),
          retry_(std::move(retry)),
          enqueuedAt_(platform::Time::realtimeSinceStartup()) {}

    const std::string& get_Reason() const { return reason_; }
    void set_Reason(std::string reason) { reason_ = std::move(reason); }
    const std::function<void()>& get_Retry() const { return retry_; }
    void set_Retry(std::function<void()> retry) { retry_ = std::move(retry); }
    double get_EnqueuedAt() const { return enqueuedAt_; }
    void set_EnqueuedAt(double seconds) { enqueuedAt_ = seconds; }

private:
    std::string reason_;
    std::function<void()> retry_;
    double enqueuedAt_;
};
