#include "game/framework/flow_step.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int kDescribeIndent = 3;

// How many whole intervals fit into the time not yet consumed.
long long WholeIntervals(double available, double consumed, double interval) {
    return static_cast<long long>((available - consumed) / interval);
}

StepCondition HoldOpenCondition(bool holdOpen) {
    return StepCondition([holdOpen](FlowStep&, double) { return !holdOpen; });
}

}  // namespace

FlowStep::FlowStep(bool holdOpen, bool blocking, bool required)
    : name_(kRootName),
      condition_(HoldOpenCondition(holdOpen)),
      blocking_(blocking),
      required_(required),
      childrenFirst_(holdOpen) {}

FlowStep::FlowStep(std::string name, StepCondition condition, bool blocking, bool required)
    : name_(std::move(name)), condition_(std::move(condition)), blocking_(blocking), required_(required) {}

FlowStep& FlowStep::Add(std::string name, StepCondition condition, bool blocking, bool required,
                        Place place) {
    auto child = std::make_shared<FlowStep>(std::move(name), std::move(condition), blocking, required);
    switch (place) {
        case Place::Queue:
            queue_.push_back(child);
            break;
        case Place::Running:
            running_.push_back(child);
            break;
        case Place::Front:
            if (!queue_.empty()) {
                queue_.front()->Suspend();
            }
            queue_.insert(queue_.begin(), child);
            break;
    }
    lastAdded_ = std::move(child);
    Reopen();
    return *this;
}

FlowStep& FlowStep::AddHoldOpen(std::string name, bool holdOpen, bool required, Place place) {
    Add(std::move(name), HoldOpenCondition(holdOpen), false, required, place);
    lastAdded_->childrenFirst_ = holdOpen;
    return *this;
}

FlowStep& FlowStep::Then(std::string name, StepCondition condition, bool required) {
    return Add(std::move(name), std::move(condition), true, required, Place::Queue);
}

FlowStep& FlowStep::ThenSpawn(std::string name, StepCondition condition, bool required) {
    return Add(std::move(name), std::move(condition), false, required, Place::Queue);
}

FlowStep& FlowStep::Spawn(std::string name, StepCondition condition, bool required) {
    return Add(std::move(name), std::move(condition), false, required, Place::Running);
}

FlowStep& FlowStep::Interrupt(std::string name, StepCondition condition, bool required) {
    return Add(std::move(name), std::move(condition), true, required, Place::Front);
}

void FlowStep::Reopen() {
    finished_ = false;
    childrenDoneRaised_ = false;
    satisfiedRaised_ = false;
    if (satisfied_) {
        ownTime_ = 0;
    }
}

bool FlowStep::Update(double dt) {
    if (finished_) {
        return true;
    }
    if (failed_) {
        return false;
    }
    if (!(satisfied_ && AreChildrenDone())) {
        if (suspended_) {
            suspended_ = false;
            Raise(onResumed_);
        }
        elapsed_ += dt;
        if (tickInterval_ > 0) {
            const long long ticks = WholeIntervals(elapsed_, updateClock_, tickInterval_);
            for (long long i = 0; i < ticks && !suspended_; ++i) {
                if (finished_ || failed_ || (satisfied_ && AreChildrenDone())) {
                    break;
                }
                updateClock_ += tickInterval_;
                Tick(tickInterval_);
            }
        } else {
            updateClock_ = elapsed_;
            Tick(dt);
        }
    }
    return get_IsDone();
}

bool FlowStep::get_IsDone() const {
    return finished_ || (satisfied_ && !failed_ && AreChildrenDone());
}

bool FlowStep::AreChildrenDone() const {
    const auto pendingRequired = [](const Ptr& child) { return child->required_ && !child->get_IsDone(); };
    return std::none_of(running_.begin(), running_.end(), pendingRequired) &&
           std::none_of(queue_.begin(), queue_.end(), pendingRequired);
}

void FlowStep::Tick(double dt) {
    Guarded([&] {
        if (!(dt > 0) || finished_ || failed_) {
            return;
        }
        if (!satisfied_) {
            TickOwn(dt);
            if (failed_) {
                return;
            }
        }
        TickRunning(dt);
        if (!satisfied_ && !childrenFirst_) {
            return;
        }
        TickQueue(dt);
        if (AreChildrenDone()) {
            CloseChildren();
            if (!childrenDoneRaised_) {
                childrenDoneRaised_ = true;
                Raise(onChildrenDone_);
            }
        }
    });
}

void FlowStep::TickOwn(double dt) {
    if (ownTime_ == 0) {
        Raise(onStarted_);
        if (failed_) {
            return;
        }
    }
    if (!skipped_) {
        ownTime_ += dt;
    }
    if (pollInterval_ > 0) {
        const long long polls = WholeIntervals(ownTime_, conditionClock_, pollInterval_);
        for (long long i = 0; i < polls && !suspended_; ++i) {
            if (finished_ || satisfied_ || failed_) {
                break;
            }
            conditionClock_ += pollInterval_;
            Poll(pollInterval_);
        }
    } else {
        conditionClock_ = ownTime_;
        Poll(dt);
    }
}

void FlowStep::TickRunning(double dt) {
    // By index: a child added during the pass is updated in the same pass.
    for (std::size_t i = 0; i < running_.size(); ++i) {
        const Ptr child = running_[i];
        child->Update(dt);
    }
    std::erase_if(running_, [](const Ptr& child) { return child->get_IsDone(); });
}

void FlowStep::TickQueue(double dt) {
    // Non-blocking steps in front of the first blocking one start running at the following tick.
    const auto firstBlocking =
        std::find_if(queue_.begin(), queue_.end(), [](const Ptr& child) { return child->blocking_; });
    if (firstBlocking != queue_.end()) {
        running_.insert(running_.end(), queue_.begin(), firstBlocking);
        queue_.erase(queue_.begin(), firstBlocking);
    }
    if (queue_.empty()) {
        return;
    }
    const Ptr front = queue_.front();
    if (front->Update(dt)) {
        // The front may have moved meanwhile (an interrupt): remove that step, not the new front.
        const auto it = std::find(queue_.begin(), queue_.end(), front);
        if (it != queue_.end()) {
            queue_.erase(it);
        }
    }
}

void FlowStep::Poll(double dt) {
    bool met = true;
    if (!skipped_) {
        try {
            met = condition_(*this, dt);
        } catch (...) {
            if (!HandleError(std::current_exception())) {
                throw;
            }
            // Failed work is not done work: only Complete (from the Failed listener or later) ends it.
            met = false;
        }
    }
    if (met && !finished_) {
        MarkSatisfied();
    }
}

void FlowStep::MarkSatisfied() {
    satisfied_ = true;
    if (!satisfiedRaised_) {
        satisfiedRaised_ = true;
        skipped_ = false;
        Raise(onSatisfied_);
    }
}

FlowStep& FlowStep::Complete() {
    failed_ = false;
    error_ = nullptr;
    if (!satisfied_) {
        MarkSatisfied();
    }
    return *this;
}

void FlowStep::CloseChildren() {
    const std::vector<Ptr> running = running_;
    for (const Ptr& child : running) {
        Close(*child);
    }
    running_.clear();
    const std::vector<Ptr> queue = queue_;
    for (const Ptr& child : queue) {
        Close(*child);
    }
    queue_.clear();
}

void FlowStep::Close(FlowStep& child) {
    if (child.failed_) {
        // A failed leftover already told its listeners; it just ends.
        child.FinishChildren();
        child.finished_ = true;
        return;
    }
    const bool wasDone = child.get_IsDone();
    if (!child.satisfied_) {
        if (child.ownTime_ != 0) {
            child.MarkSatisfied();
        } else {
            child.satisfied_ = true;
            child.Finish();
        }
    }
    child.CloseChildren();
    if (!wasDone && !child.childrenDoneRaised_) {
        child.childrenDoneRaised_ = true;
        child.Raise(child.onChildrenDone_);
    }
}

FlowStep& FlowStep::Finish() {
    FinishChildren();
    if (finished_) {
        return *this;
    }
    finished_ = true;
    // A failed step has already reported why it ended.
    if (satisfied_ || failed_) {
        return *this;
    }
    satisfied_ = true;
    Raise(onCancelled_);
    return *this;
}

void FlowStep::FinishChildren() {
    const std::vector<Ptr> queue = queue_;
    for (auto it = queue.rbegin(); it != queue.rend(); ++it) {
        (*it)->Finish();
    }
    queue_.clear();
    const std::vector<Ptr> running = running_;
    for (auto it = running.rbegin(); it != running.rend(); ++it) {
        (*it)->Finish();
    }
    running_.clear();
}

FlowStep& FlowStep::FinishChild(std::string_view name) {
    if (const Ptr child = FindChild(name)) {
        child->Finish();
    }
    return *this;
}

FlowStep& FlowStep::Skip() {
    skipped_ = true;
    Update(0);
    return *this;
}

FlowStep& FlowStep::SkipAll() {
    MarkSkipped();
    Update(0);
    return *this;
}

void FlowStep::MarkSkipped() {
    skipped_ = true;
    for (const Ptr& child : running_) {
        child->MarkSkipped();
    }
    for (const Ptr& child : queue_) {
        child->MarkSkipped();
    }
}

void FlowStep::Suspend() {
    if (!suspended_ && ownTime_ > 0) {
        suspended_ = true;
        Raise(onSuspended_);
    }
}

FlowStep::Ptr FlowStep::FindChild(std::string_view name, bool mustExist) const {
    const auto named = [name](const Ptr& child) { return child->name_ == name; };
    if (const auto it = std::find_if(queue_.begin(), queue_.end(), named); it != queue_.end()) {
        return *it;
    }
    if (const auto it = std::find_if(running_.begin(), running_.end(), named); it != running_.end()) {
        return *it;
    }
    if (mustExist) {
        throw std::runtime_error("No child step \"" + std::string(name) + "\" in step \"" + name_ + "\".");
    }
    return nullptr;
}

bool FlowStep::get_IsFailed() const {
    const auto failedRequired = [](const Ptr& child) { return child->required_ && child->get_IsFailed(); };
    return failed_ || std::any_of(running_.begin(), running_.end(), failedRequired) ||
           std::any_of(queue_.begin(), queue_.end(), failedRequired);
}

std::exception_ptr FlowStep::get_Error() const {
    if (failed_) {
        return error_;
    }
    for (const auto* list : {&running_, &queue_}) {
        for (const Ptr& child : *list) {
            if (child->required_ && child->get_IsFailed()) {
                return child->get_Error();
            }
        }
    }
    return nullptr;
}

void FlowStep::Init(std::string name, StepCondition condition, bool blocking, bool required) {
    name_ = std::move(name);
    condition_ = std::move(condition);
    blocking_ = blocking;
    required_ = required;
    satisfied_ = false;
    skipped_ = false;
    elapsed_ = 0;
    ownTime_ = 0;
    failed_ = false;
    error_ = nullptr;
}

std::string FlowStep::ToString() const {
    std::string text;
    Describe(0, text);
    return text;
}

void FlowStep::Describe(int depth, std::string& text) const {
    const std::string indent(static_cast<std::size_t>(kDescribeIndent * depth), ' ');
    text += indent + "Step: " + name_ + "\n";
    if (!queue_.empty()) {
        text += indent + "Queue:\n";
        queue_.front()->Describe(depth + 1, text);
    }
    if (!running_.empty()) {
        text += indent + "Running:\n";
        for (const Ptr& child : running_) {
            child->Describe(depth + 1, text);
        }
    }
}

void FlowStep::Raise(const MulticastDelegate<FlowStep&>& event) {
    const auto listeners = Snapshot(event);
    Guarded([&] { listeners.Invoke(*this); });
}

template <class Work>
void FlowStep::Guarded(Work&& work) {
    try {
        work();
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (error == escaping_ || !HandleError(error)) {
            throw;
        }
    }
}

bool FlowStep::HandleError(const std::exception_ptr& error) {
    const auto listeners = Snapshot(onFailed_);
    if (listeners.empty()) {
        return false;
    }
    failed_ = true;
    if (!error_) {
        error_ = error;
    }
    try {
        listeners.Invoke(*this, error);
    } catch (...) {
        escaping_ = std::current_exception();
        throw;
    }
    return true;
}
