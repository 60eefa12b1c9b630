/*
 * Steps along the curve as a small state machine: GetEnumerator puts a walk in its start state,
 * and until then MoveNext only returns false.
 */
#include "game/battle/bezier_path_walk.h"

#include <stdexcept>

#include "game/battle/bezier_path.h"

BezierPathWalk::BezierPathWalk(const BezierPath& path, float stepCount)
    : path_(std::make_shared<const BezierPath>(path)), stepCount_(stepCount), step_(1.0f / stepCount) {}

std::shared_ptr<BezierPathWalk> BezierPathWalk::GetEnumerator() {
    int expected = kNotStarted;
    if (state_.compare_exchange_strong(expected, kStart)) return shared_from_this();
    // The walk itself is already claimed. The copy can be set to its start state directly, since
    // no other thread holds it yet.
    auto fresh = std::make_shared<BezierPathWalk>(*path_, stepCount_);
    fresh->state_.store(kStart);
    return fresh;
}

bool BezierPathWalk::MoveNext() {
    if (disposed_) return false;
    switch (state_.load()) {
        case kStart:
            t_ = 0.0f;
            current_ = path_->GetSample(t_);
            state_.store(kRunning);
            return true;
        case kRunning:
            t_ += step_;
            if (t_ < 1.0f) {
                current_ = path_->GetSample(t_);
            } else {
                // Reaching or passing 1 clamps to the end point, which is still delivered; only
                // the next call returns false. With stepCount 4 the samples are at 0, 0.25, 0.5,
                // 0.75 and 1.
                t_ = 1.0f;
                current_ = path_->GetSample(1.0f);
                state_.store(kLast);
            }
            return true;
        case kLast:
            state_.store(kFinished);
            return false;
        default:
            return false;
    }
}

void BezierPathWalk::Reset() {
    throw std::logic_error(kResetError);
}

void BezierPathWalk::Dispose() {
    disposed_ = true;
    state_.store(kFinished);
}
