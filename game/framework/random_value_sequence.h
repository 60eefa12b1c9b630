#pragma once

// An endless sequence of values drawn at random from a keyed collection: each step picks one of the
// values the collection had at the first step (later changes are not seen). The consumer stops taking
// values; the sequence never ends by itself. Asking it for an enumerator hands out the sequence itself
// the first time and a fresh copy of it afterwards.

#include <atomic>
#include <memory>
#include <stdexcept>
#include <vector>

#include "game/framework/random_source.h"

template <class Map>
class RandomValueSequence : public std::enable_shared_from_this<RandomValueSequence<Map>> {
public:
    using Value = typename Map::mapped_type;

    static constexpr int kNeverStarted = -2;
    static constexpr int kRunning = 0;
    static constexpr int kFinished = -1;

    // Both must outlive the sequence.
    RandomValueSequence(const Map& dictionary, RandomSource& random)
        : dictionary_(&dictionary), random_(&random) {}

    std::shared_ptr<RandomValueSequence> GetEnumerator() {
        int expected = kNeverStarted;
        if (state_.compare_exchange_strong(expected, kRunning)) return this->shared_from_this();
        return std::make_shared<RandomValueSequence>(*dictionary_, *random_);
    }

    bool MoveNext() {
        if (state_.load() == kFinished) return false;
        state_.store(kRunning);
        if (!taken_) {
            for (const auto& entry : *dictionary_) values_.push_back(entry.second);
            taken_ = true;
        }
        if (values_.empty()) throw std::logic_error("RandomValueSequence: the collection has no values");
        current_ = values_[static_cast<std::size_t>(random_->Range(0, static_cast<int>(values_.size())))];
        return true;
    }

    const Value& Current() const { return current_; }
    void Dispose() { state_.store(kFinished); }
    [[noreturn]] void Reset() const { throw std::logic_error("RandomValueSequence: Reset is not supported"); }

private:
    const Map* dictionary_;
    RandomSource* random_;
    std::vector<Value> values_;
    bool taken_ = false;
    Value current_{};
    std::atomic<int> state_{kNeverStarted};
};
