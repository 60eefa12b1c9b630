#pragma once
// The base of the engine's flow objects. A state is a member function of the derived class; a
// state that returns kContinue lets the (possibly new) current state run again in the same update,
// any other value ends the update. Transitions are requested, never immediate: a request takes
// effect when the loop comes round again, so a state can still finish its own work after asking.

namespace zl::utility {

template <class T>
class utilStateMachine {
public:
    using State = int (T::*)();

    // The result that chains into the following state within the same update.
    static constexpr int kContinue = 1;
    // The result that ends the update.
    static constexpr int kDone = 0;

    virtual ~utilStateMachine() = default;

    // A later request before the loop comes round replaces an earlier one.
    void changeState(State state) { pendingState = state; }
    // The current state only; a pending request does not count.
    bool isState(State state) const { return currentState == state; }

    void update() {
        for (;;) {
            if (pendingState != nullptr) {
                previousState = currentState;
                currentState = pendingState;
                pendingState = nullptr;
            }
            if (currentState == nullptr) return;
            if ((static_cast<T*>(this)->*currentState)() != kContinue) return;
        }
    }

    State getCurrentState() const { return currentState; }
    State getPendingState() const { return pendingState; }
    State getPreviousState() const { return previousState; }

protected:
    utilStateMachine() = default;
    // The derived class's initial state, set without a transition.
    explicit utilStateMachine(State initial) : currentState(initial) {}
    utilStateMachine(const utilStateMachine&) = delete;
    utilStateMachine& operator=(const utilStateMachine&) = delete;

    State currentState = nullptr;
    State pendingState = nullptr;
    State previousState = nullptr;
};

}  // namespace zl::utility
