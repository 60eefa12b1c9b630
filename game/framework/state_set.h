#pragma once

// What StateMachine and AnimatorStateMachine share: one state object per state class, and the
// state-changed event whose add and remove may come from any thread.

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "game/framework/delegate.h"
#include "platform/core/type_name.h"

// The part of a state that is the same for both machines: its name hash, its machine and owner, and the
// hooks other than Execute. The base hooks do nothing.
template <class Machine, class Owner>
class BasicState {
public:
    BasicState() = default;
    explicit BasicState(int nameHash) : nameHash_(nameHash) {}
    virtual ~BasicState() = default;
    BasicState(const BasicState&) = delete;
    BasicState& operator=(const BasicState&) = delete;

    // Called by the machine as it adds the state.
    void Initialize(Machine& machine, Owner owner) {
        machine_ = &machine;
        owner_ = std::move(owner);
        OnInitialize();
    }

    int get_NameHash() const { return nameHash_; }

    virtual void OnInitialize() {}
    virtual void Enter() {}
    virtual void CheckTransitions() {}
    virtual void Exit() {}

protected:
    Machine& machine() const { return *machine_; }
    const Owner& owner() const { return owner_; }

private:
    int nameHash_ = 0;
    Machine* machine_ = nullptr;
    Owner owner_{};
};

class StateChangedEvent {
public:
    using Handler = Delegate<>;

    void Add(const Handler& handler) {
        const std::lock_guard lock(mutex_);
        handlers_.Add(handler);
    }
    void Remove(const Handler& handler) {
        const std::lock_guard lock(mutex_);
        handlers_.Remove(handler);
    }
    void Raise() const {
        MulticastDelegate<> snapshot;
        {
            const std::lock_guard lock(mutex_);
            snapshot = handlers_;
        }
        snapshot.Invoke();
    }

private:
    mutable std::mutex mutex_;
    MulticastDelegate<> handlers_;
};

// The owner handed to every state and the state-changed event, first in both machines.
template <class T>
class StateMachineBase {
public:
    const T& get_Owner() const { return owner_; }
    void add_StateChanged(const StateChangedEvent::Handler& handler) { changed_.Add(handler); }
    void remove_StateChanged(const StateChangedEvent::Handler& handler) { changed_.Remove(handler); }

protected:
    explicit StateMachineBase(T owner) : owner_(std::move(owner)) {}

    T owner_;
    StateChangedEvent changed_;
};

template <class Machine, class State>
class StateSet {
public:
    // A null state raises std::invalid_argument; a second state of one class is refused the same way
    // and the first stays.
    template <class Owner>
    State& Add(std::unique_ptr<State> state, Machine& machine, const Owner& owner) {
        if (!state) throw std::invalid_argument("AddState: the state is null");
        State& added = *state;
        const std::type_index type(typeid(added));
        if (states_.count(type) != 0) {
            throw std::invalid_argument("AddState: a state of class " + platform::TypeName(typeid(added)) +
                                        " is already added");
        }
        added.Initialize(machine, owner);
        states_.emplace(type, std::move(state));
        return added;
    }

    // std::out_of_range for a class never added.
    State& Get(const std::type_info& type) const {
        const auto found = states_.find(std::type_index(type));
        if (found == states_.end()) {
            throw std::out_of_range("ChangeState: no state of class " + platform::TypeName(type));
        }
        return *found->second;
    }

private:
    std::unordered_map<std::type_index, std::unique_ptr<State>> states_;
};
