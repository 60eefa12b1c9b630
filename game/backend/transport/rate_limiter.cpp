/*
 * Keeps call times in a deque and judges by their count. CanCall reserves nothing, so an admitted
 * call counts only once its caller runs Record, which itself checks no limit.
 */
#include "game/backend/transport/rate_limiter.h"

#include <cstdio>

#include "platform/core/time.h"

namespace {

std::string seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

}  // namespace

RateLimiter::RateLimiter(std::string name, std::int32_t limit, double windowSeconds)
    : name_(std::move(name)), limit_(limit), window_(windowSeconds) {}

void RateLimiter::Prune() {
    // Times are appended in clock order, so the loop can stop at the first one still inside: with
    // window 1.0 at 3.2, 2.0 goes and 2.5 stays.
    const double now = platform::Time::realtimeSinceStartup();
    while (!calls_.empty() && now - calls_.front() > window_) calls_.pop_front();
}

bool RateLimiter::CanCall() {
    Prune();
    // The signed cast lets a negative limit refuse even an empty window.
    return static_cast<std::int64_t>(calls_.size()) <= limit_;
}

void RateLimiter::Record() {
    if (!calls_.empty()) Prune();
    calls_.push_back(platform::Time::realtimeSinceStartup());
}

std::string RateLimiter::ToString() const {
    std::string text = "RateLimiter " + name_ + ": limit " + std::to_string(limit_) + ", count " +
                       std::to_string(calls_.size()) + ", now " +
                       seconds(platform::Time::realtimeSinceStartup()) + ", calls [";
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        if (i) text += ", ";
        text += seconds(calls_[i]);
    }
    return text + "]";
}
