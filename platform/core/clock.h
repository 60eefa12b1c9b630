#pragma once
// Where the runtime reads real time from. Nothing else reads the wall clock.
#include <chrono>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since start-up, unaffected by time scale and pauses.
    virtual double realtimeSinceStartup() const = 0;
    // Calendar time, for time stamps.
    virtual std::chrono::system_clock::time_point wallClock() const = 0;
    // Told by the player loop at the start of each frame.
    virtual void frameStarted(float unscaledDelta) { (void)unscaledDelta; }
};

// The machine's clocks.
class SteadyClock final : public Clock {
public:
    SteadyClock() : start_(std::chrono::steady_clock::now()) {}
    double realtimeSinceStartup() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }
    std::chrono::system_clock::time_point wallClock() const override {
        return std::chrono::system_clock::now();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

// A clock for tests and replays: real time moves by each frame's delta, and by advance().
class ManualClock final : public Clock {
public:
    explicit ManualClock(
        std::chrono::system_clock::time_point wallStart = std::chrono::system_clock::time_point{})
        : wallStart_(wallStart) {}
    double realtimeSinceStartup() const override { return now_; }
    std::chrono::system_clock::time_point wallClock() const override {
        return wallStart_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                std::chrono::duration<double>(now_));
    }
    void frameStarted(float unscaledDelta) override { now_ += unscaledDelta; }
    // Real time that passes outside frames (a hitch, a pause).
    void advance(double seconds) { now_ += seconds; }

private:
    std::chrono::system_clock::time_point wallStart_;
    double now_ = 0.0;
};

}  // namespace platform
