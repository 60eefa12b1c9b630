#pragma once
// The walk along a curve path: an enumerable whose first enumerator is itself (claimed once, also
// across threads); every further enumeration gets a fresh copy from the start. Reset is not supported.
#include <atomic>
#include <memory>

#include "game/battle/path_sample.h"

class BezierPath;

class BezierPathWalk : public std::enable_shared_from_this<BezierPathWalk> {
public:
    static constexpr int kNotStarted = -2;
    static constexpr int kStart = 0;
    static constexpr int kRunning = 1;
    static constexpr int kLast = 2;
    static constexpr int kFinished = -1;
    static constexpr const char* kResetError = "BezierPathWalk: an enumeration cannot be reset";

    // Keeps a copy of the path.
    BezierPathWalk(const BezierPath& path, float stepCount);

    std::shared_ptr<BezierPathWalk> GetEnumerator();
    bool MoveNext();
    const PathSample& Current() const { return current_; }
    float get_T() const { return t_; }
    [[noreturn]] void Reset();
    void Dispose();
    int get_State() const { return state_.load(); }

private:
    std::shared_ptr<const BezierPath> path_;
    float stepCount_;
    float step_;
    float t_ = 0.0f;
    PathSample current_;
    bool disposed_ = false;
    std::atomic<int> state_{kNotStarted};
};
