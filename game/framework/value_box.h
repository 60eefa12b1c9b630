#pragma once

// One value shared between callbacks (hold it through a shared pointer); it tells nobody when it changes.

#include <utility>

template <class T>
class ValueBox {
public:
    ValueBox() = default;
    explicit ValueBox(T value) : value_(std::move(value)) {}

    const T& get_Value() const { return value_; }
    void set_Value(T value) { value_ = std::move(value); }

private:
    T value_{};
};
