#pragma once

// A tree of named steps. A step's own work is a condition polled at each tick until it holds; its
// children run alongside (the running list) or one after another (the queue). A step is done when it is
// finished, or when its condition has held and no required child is left. The owner drives the root with
// Update once per frame; nothing advances by itself.
//
// Errors raised by a condition, by an event listener or by a child that did not handle its own go to the
// step's Failed listeners. A step that reported a failure is failed: it stops working, is not done and
// does not count as satisfied, until a Failed listener (or anyone) calls Complete on it. Without a
// Failed listener the error propagates out of Update.
//
// Main thread only, except that events may be subscribed from any thread.

#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/framework/delegate.h"

class FlowStep;

using StepEvent = Delegate<FlowStep&>;
using StepErrorHandler = Delegate<FlowStep&, const std::exception_ptr&>;

class StepCondition;

template <class F>
concept FullCondition = !std::is_same_v<std::remove_cvref_t<F>, StepCondition> &&
                        std::is_invocable_r_v<bool, F&, FlowStep&, double>;

template <class F>
concept PlainCondition = !std::is_invocable_v<F&, FlowStep&, double> && std::is_invocable_r_v<bool, F&>;

// A step's condition: true once the step's own work is done. Takes (step, delta time) or nothing.
class StepCondition {
public:
    StepCondition() = default;

    template <FullCondition F>
    StepCondition(F condition) : fn_(std::move(condition)) {}

    template <PlainCondition F>
    StepCondition(F condition)
        : fn_([condition = std::move(condition)](FlowStep&, double) mutable {
              return static_cast<bool>(condition());
          }) {}

    // A method of the target taking (step, delta time) or nothing.
    template <class Target, class Method>
    StepCondition(Target* target, Method method) {
        if constexpr (std::is_invocable_r_v<bool, Method, Target*, FlowStep&, double>) {
            fn_ = [target, method](FlowStep& step, double dt) {
                return std::invoke(method, target, step, dt);
            };
        } else {
            fn_ = [target, method](FlowStep&, double) {
                return static_cast<bool>(std::invoke(method, target));
            };
        }
    }

    // No condition counts as met.
    bool operator()(FlowStep& step, double dt) const { return !fn_ || fn_(step, dt); }

private:
    std::function<bool(FlowStep&, double)> fn_;
};

class FlowStep {
public:
    using Ptr = std::shared_ptr<FlowStep>;

    static constexpr const char* kRootName = "Root";

    // A stand-alone root. Held open, it never meets its own condition and ends only when finished or
    // closed; otherwise it is a plain group, done when its required children are.
    explicit FlowStep(bool holdOpen = false, bool blocking = true, bool required = true);
    FlowStep(std::string name, StepCondition condition, bool blocking, bool required);

    FlowStep(const FlowStep&) = delete;
    FlowStep& operator=(const FlowStep&) = delete;

    // The adders create a child, remember it as last added, reopen this step and return this step.
    // Then: queued, blocking (the next queued step waits for it).
    FlowStep& Then(std::string name, StepCondition condition, bool required = true);
    FlowStep& Then(std::string name, std::same_as<bool> auto required) {
        return Then(std::move(name), {}, required);
    }
    FlowStep& Then(std::string name) { return Then(std::move(name), {}, true); }
    // ThenSpawn: queued, non-blocking: it moves to the running list once no blocking step precedes it.
    FlowStep& ThenSpawn(std::string name, StepCondition condition, bool required = true);
    FlowStep& ThenSpawn(std::string name, std::same_as<bool> auto holdOpen, bool required = true) {
        return AddHoldOpen(std::move(name), holdOpen, required, Place::Queue);
    }
    // Spawn: running alongside from the next tick.
    FlowStep& Spawn(std::string name, StepCondition condition, bool required = true);
    FlowStep& Spawn(std::string name, std::same_as<bool> auto holdOpen, bool required = true) {
        return AddHoldOpen(std::move(name), holdOpen, required, Place::Running);
    }
    // Interrupt: in front of the queue; the old front is suspended.
    FlowStep& Interrupt(std::string name, StepCondition condition, bool required = true);
    FlowStep& Interrupt(std::string name, std::same_as<bool> auto required) {
        return Interrupt(std::move(name), {}, required);
    }
    FlowStep& Interrupt(std::string name) { return Interrupt(std::move(name), {}, true); }

    // Advances this step and its subtree by dt (the caller's time unit); answers whether it is done.
    bool Update(double dt);

    bool get_IsDone() const;
    bool AreChildrenDone() const;

    // Ends the step and its subtree now; Cancelled when its condition had not held.
    FlowStep& Finish();
    void FinishChildren();
    FlowStep& FinishChild(std::string_view name);

    // Counts the step's own work as done now, whether pending or failed: clears the failure and raises
    // Satisfied when the step was not satisfied yet. The way for a Failed listener to let the tree go on.
    FlowStep& Complete();

    // The condition counts as met at the following poll with positive time.
    FlowStep& Skip();
    FlowStep& SkipAll();
    void MarkSkipped();

    void Reopen();
    void Suspend();

    // Queue searched before the running list. With mustExist, absence throws.
    Ptr FindChild(std::string_view name, bool mustExist = false) const;

    // Failed: this step reported a failure, or a required child is failed. get_Error gives the first
    // such error (this step's own first), or null.
    bool get_IsFailed() const;
    std::exception_ptr get_Error() const;

    bool get_IsSatisfied() const { return satisfied_ && !failed_; }
    bool get_IsRequired() const { return required_; }
    bool get_IsBlocking() const { return blocking_; }
    const std::string& get_Name() const { return name_; }
    double get_Time() const { return updateClock_; }
    double get_ConditionTime() const { return conditionClock_; }
    const Ptr& get_LastAdded() const { return lastAdded_; }

    void set_PollInterval(double interval) { pollInterval_ = interval; }
    void set_TickInterval(double interval) { tickInterval_ = interval; }
    void set_ChildrenFirst(bool childrenFirst) { childrenFirst_ = childrenFirst; }

    void Init(std::string name, StepCondition condition, bool blocking, bool required);

    std::string ToString() const;
    void Describe(int depth, std::string& text) const;

    void add_Started(const StepEvent& listener) { Subscribe(onStarted_, listener); }
    void remove_Started(const StepEvent& listener) { Unsubscribe(onStarted_, listener); }
    void add_ChildrenDone(const StepEvent& listener) { Subscribe(onChildrenDone_, listener); }
    void remove_ChildrenDone(const StepEvent& listener) { Unsubscribe(onChildrenDone_, listener); }
    void add_Satisfied(const StepEvent& listener) { Subscribe(onSatisfied_, listener); }
    void remove_Satisfied(const StepEvent& listener) { Unsubscribe(onSatisfied_, listener); }
    void add_Suspended(const StepEvent& listener) { Subscribe(onSuspended_, listener); }
    void remove_Suspended(const StepEvent& listener) { Unsubscribe(onSuspended_, listener); }
    void add_Resumed(const StepEvent& listener) { Subscribe(onResumed_, listener); }
    void remove_Resumed(const StepEvent& listener) { Unsubscribe(onResumed_, listener); }
    void add_Cancelled(const StepEvent& listener) { Subscribe(onCancelled_, listener); }
    void remove_Cancelled(const StepEvent& listener) { Unsubscribe(onCancelled_, listener); }
    void add_Failed(const StepErrorHandler& listener) { Subscribe(onFailed_, listener); }
    void remove_Failed(const StepErrorHandler& listener) { Unsubscribe(onFailed_, listener); }

private:
    enum class Place { Queue, Running, Front };

    FlowStep& Add(std::string name, StepCondition condition, bool blocking, bool required, Place place);
    FlowStep& AddHoldOpen(std::string name, bool holdOpen, bool required, Place place);

    void Tick(double dt);
    void TickOwn(double dt);
    void TickRunning(double dt);
    void TickQueue(double dt);
    void Poll(double dt);
    void MarkSatisfied();
    void CloseChildren();
    static void Close(FlowStep& child);

    template <class Chain, class Listener>
    void Subscribe(Chain& chain, const Listener& listener) {
        std::lock_guard lock(eventsLock_);
        chain.Add(listener);
    }
    template <class Chain, class Listener>
    void Unsubscribe(Chain& chain, const Listener& listener) {
        std::lock_guard lock(eventsLock_);
        chain.Remove(listener);
    }
    template <class Chain>
    Chain Snapshot(const Chain& chain) const {
        std::lock_guard lock(eventsLock_);
        return chain;
    }

    void Raise(const MulticastDelegate<FlowStep&>& event);
    // Runs work; an error goes to Failed when it has listeners and propagates otherwise.
    template <class Work>
    void Guarded(Work&& work);
    // Answers false when nobody listens to Failed (the caller then lets the error go on).
    bool HandleError(const std::exception_ptr& error);

    mutable std::mutex eventsLock_;
    MulticastDelegate<FlowStep&> onStarted_;
    MulticastDelegate<FlowStep&> onChildrenDone_;
    MulticastDelegate<FlowStep&> onSatisfied_;
    MulticastDelegate<FlowStep&> onSuspended_;
    MulticastDelegate<FlowStep&> onResumed_;
    MulticastDelegate<FlowStep&> onCancelled_;
    MulticastDelegate<FlowStep&, const std::exception_ptr&> onFailed_;

    std::string name_;
    StepCondition condition_;
    Ptr lastAdded_;
    std::vector<Ptr> running_;
    std::vector<Ptr> queue_;
    bool childrenDoneRaised_ = false;
    bool satisfiedRaised_ = false;
    bool skipped_ = false;
    bool finished_ = false;
    double elapsed_ = 0;
    double ownTime_ = 0;
    double updateClock_ = 0;
    double conditionClock_ = 0;
    bool blocking_ = true;
    bool satisfied_ = false;
    double pollInterval_ = 0;
    double tickInterval_ = 0;
    bool required_ = true;
    bool childrenFirst_ = false;
    bool suspended_ = false;
    bool failed_ = false;
    std::exception_ptr error_;
    // An error thrown by a Failed listener: it passes this step's guards untouched.
    std::exception_ptr escaping_;
};
