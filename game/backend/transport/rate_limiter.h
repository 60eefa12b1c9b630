#pragma once
// A sliding-window limiter on the runtime clock's real time. CanCall admits while the window holds at
// most Limit calls, so Limit + 1 calls fit in one window; a time exactly one window old still counts.
#include <cstdint>
#include <deque>
#include <string>

class RateLimiter {
public:
    RateLimiter(std::string name, std::int32_t limit, double windowSeconds);

    std::int32_t get_Limit() const { return limit_; }
    void set_Limit(std::int32_t limit) { limit_ = limit; }
    double get_Window() const { return window_; }
    void set_Window(double seconds) { window_ = seconds; }

    bool CanCall();
    void Record();
    void Prune();
    std::string ToString() const;

private:
    std::string name_;
    std::int32_t limit_;
    double window_;
    std::deque<double> calls_;
};
