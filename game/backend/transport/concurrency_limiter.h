#pragma once
// Counts calls in flight. Acquire past the maximum and Release below zero are programming errors and
// throw std::logic_error (the count moves anyway).
#include <cstdint>
#include <string>

class ConcurrencyLimiter {
public:
    ConcurrencyLimiter(std::string name, std::int32_t maximum) : name_(std::move(name)), maximum_(maximum) {}

    bool HasCapacity() const { return count_ < maximum_; }
    void Acquire();
    void Release();
    std::int32_t Count() const { return count_; }

private:
    std::string name_;
    std::int32_t maximum_;
    std::int32_t count_ = 0;
};
