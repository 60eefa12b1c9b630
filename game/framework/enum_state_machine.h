#pragma once

// A component whose states are the values of an enumeration. On waking it binds, for every value, its
// own methods named <value>_Enter, <value>_Update and <value>_Exit, found through the reflection
// registry; a value without them simply has no such hook. The owner sets the first state in Start.

#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "game/framework/base_behaviour.h"
#include "game/framework/enum_values.h"
#include "game/framework/state_callbacks.h"
#include "platform/core/debug.h"
#include "platform/core/time.h"
#include "platform/core/type_registry.h"

struct EnumStateMachineTexts {
    static constexpr const char* kEnterSuffix = "_Enter";
    static constexpr const char* kUpdateSuffix = "_Update";
    static constexpr const char* kExitSuffix = "_Exit";
    static constexpr const char* kNotAnEnum = "EnumStateMachine: the state type is not an enumeration";
};

template <class TState>
class EnumStateMachine : public BaseBehaviour {
public:
    // A value that was never registered raises std::out_of_range.
    void SetInitialState(TState value) {
        currentState_ = value;
        current_ = &callbacksByState_.at(value);
        if (current_->enter) current_->enter();
    }

    // The old state's exit hook already sees the new value as current.
    void ChangeState(TState value) {
        if (value == currentState_) return;
        const StateCallbacks* const old = current_;
        previousState_ = currentState_;
        currentState_ = value;
        if (old && old->exit) old->exit();
        elapsed_ = 0.0f;
        current_ = &callbacksByState_.at(value);
        if (current_->enter) current_->enter();
    }

    TState get_CurrentState() const { return currentState_; }
    TState get_PreviousState() const { return previousState_; }
    float get_ElapsedTime() const { return elapsed_; }
    const StateCallbacks* FindCallbacks(TState value) const {
        const auto found = callbacksByState_.find(value);
        return found == callbacksByState_.end() ? nullptr : &found->second;
    }

protected:
    void Awake() override {
        if constexpr (!std::is_enum_v<TState>) {
            platform::Debug::LogError(EnumStateMachineTexts::kNotAnEnum);
            setEnabled(false);
        } else {
            for (const auto& [name, value] : EnumValues<TState>::All()) {
                StateCallbacks callbacks;
                callbacks.enter = Bind(name + EnumStateMachineTexts::kEnterSuffix);
                callbacks.update = Bind(name + EnumStateMachineTexts::kUpdateSuffix);
                callbacks.exit = Bind(name + EnumStateMachineTexts::kExitSuffix);
                callbacksByState_[value] = std::move(callbacks);
            }
        }
    }

    // Needs SetInitialState first.
    void Update() override {
        elapsed_ += platform::Time::deltaTime();
        if (current_ && current_->update) current_->update();
    }

private:
    // An instance method of the registered run-time type, public or not; none gives an empty hook, one
    // that takes an argument raises std::invalid_argument.
    std::function<void()> Bind(const std::string& methodName) {
        const platform::TypeInfo* type = platform::TypeRegistry::instance().findFor(*this);
        const platform::MethodInfo* method =
            type
                ? type->findMethod(methodName, platform::kInstance | platform::kPublic | platform::kNonPublic)
                : nullptr;
        if (!method) return {};
        if (method->arity != 0) {
            throw std::invalid_argument("EnumStateMachine: " + methodName + " must take no argument");
        }
        return [this, method] { method->invoke(this, {}); };
    }

    const StateCallbacks* current_ = nullptr;
    float elapsed_ = 0.0f;
    TState previousState_{};
    std::unordered_map<TState, StateCallbacks> callbacksByState_;
    TState currentState_{};
};
