#pragma once

// One value that tells its listeners about every set, also when the value does not change: models set
// their values to signal that something happened.

#include <cstddef>
#include <utility>

#include "game/framework/delegate.h"

template <class T>
class ObservableValue {
public:
    using ValueListener = Delegate<const T&>;
    using HolderListener = Delegate<ObservableValue&>;

    ObservableValue() = default;
    explicit ObservableValue(T value) { ObservableValue::set_Value(std::move(value)); }
    virtual ~ObservableValue() = default;

    // Listeners are registered against this object: a copy would carry them off.
    ObservableValue(const ObservableValue&) = delete;
    ObservableValue& operator=(const ObservableValue&) = delete;

    virtual T get_Value() const { return value_; }

    // Stores the value, then tells the value listeners and then the holder listeners.
    virtual void set_Value(T value) {
        value_ = value;
        NotifyValueListeners(value);
        NotifyHolderListeners();
    }

    // With callNow the new listener is called at once with the current value, as the getter gives it.
    void AddValueListener(const ValueListener& listener, bool callNow = false) {
        valueListeners_.Add(listener);
        if (callNow && listener) {
            listener(get_Value());
        }
    }
    void RemoveValueListener(const ValueListener& listener) { valueListeners_.Remove(listener); }
    std::size_t ValueListenerCount() const { return valueListeners_.size(); }

    void AddHolderListener(const HolderListener& listener, bool callNow = false) {
        holderListeners_.Add(listener);
        if (callNow && listener) {
            listener(*this);
        }
    }
    void RemoveHolderListener(const HolderListener& listener) { holderListeners_.Remove(listener); }

protected:
    // For derived holders that keep the value elsewhere and notify on their own terms.
    void NotifyValueListeners(const T& value) const { valueListeners_.Invoke(value); }
    void NotifyHolderListeners() { holderListeners_.Invoke(*this); }

private:
    MulticastDelegate<const T&> valueListeners_;
    MulticastDelegate<ObservableValue&> holderListeners_;
    T value_{};
};
