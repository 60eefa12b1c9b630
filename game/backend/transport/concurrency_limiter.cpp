/*
 * Tracks held slots by moving the count first and testing its earlier value: at maximum 1, a
 * second Acquire reads 1, leaves 2 and throws.
 */
#include "game/backend/transport/concurrency_limiter.h"

#include <stdexcept>

void ConcurrencyLimiter::Acquire() {
    const std::int32_t before = count_++;
    if (before >= maximum_) {
        throw std::logic_error("ConcurrencyLimiter " + name_ + " acquired past its maximum: " +
                               std::to_string(count_) + " of " + std::to_string(maximum_));
    }
}

void ConcurrencyLimiter::Release() {
    const std::int32_t before = count_--;
    if (before <= 0) throw std::logic_error("ConcurrencyLimiter " + name_ + " released while empty");
}
