/*
 * Pairs a live observable for each counter with a preferences value when the set is persisted.
 * Values flow from store to counter at construction and through a listener on later stored
 * changes, but from counter to store only in Save, so changes since the last Save exist in memory
 * alone. Add and Subtract go through Set, and every index is checked before it reaches the arrays.
 */
#include "game/framework/counter_set.h"

#include <cmath>
#include <string>

#include "game/framework/debug_log.h"
#include "game/framework/service_texts.h"

CounterSet::CounterSet(bool persisted) : persisted_(persisted) {
    for (int i = 0; i < kCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (persisted_) {
            stored_[index] = std::make_unique<PrefsValue<double>>(
                service_texts::kCounterKeyPrefix + std::to_string(i), 0.0);
            values_[index] = std::make_unique<ObservableValue<double>>(stored_[index]->get_Value());
            // The listener keeps a raw pointer. The observable is owned through unique_ptr and is
            // not replaced after construction, so its address stays the same.
            ObservableValue<double>* value = values_[index].get();
            stored_[index]->AddValueListener([value](double stored) { value->set_Value(stored); });
        } else {
            values_[index] = std::make_unique<ObservableValue<double>>(0.0);
        }
    }
}

bool CounterSet::Valid(int index) {
    return index >= 0 && index < kCount;
}

bool CounterSet::CheckIndex(int index) const {
    if (Valid(index)) return true;
    DebugLog::LogError(service_texts::kCounterBadIndex + std::to_string(index));
    return false;
}

double CounterSet::Get(int index) const {
    return Valid(index) ? values_[static_cast<std::size_t>(index)]->get_Value() : 0.0;
}

void CounterSet::Set(int index, double value) {
    if (CheckIndex(index)) values_[static_cast<std::size_t>(index)]->set_Value(value);
}

double CounterSet::Add(int index, double amount) {
    if (!CheckIndex(index)) return 0.0;
    DebugLog::Assert(amount >= 0, service_texts::kCounterNegativeAmount);
    Set(index, Get(index) + amount);
    return Get(index);
}

double CounterSet::Subtract(int index, double amount) {
    if (!CheckIndex(index)) return 0.0;
    DebugLog::Assert(amount >= 0, service_texts::kCounterNegativeAmount);
    Set(index, Get(index) - amount);
    return Get(index);
}

void CounterSet::Subscribe(int index, const Listener& listener) {
    if (Valid(index)) values_[static_cast<std::size_t>(index)]->AddValueListener(listener, true);
}

void CounterSet::Unsubscribe(int index, const Listener& listener) {
    if (Valid(index)) values_[static_cast<std::size_t>(index)]->RemoveValueListener(listener);
}

void CounterSet::Save() {
    // Without persistence stored_ holds only null pointers, so the loop below must not run.
    if (!persisted_) return;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kCount); ++i) {
        const double value = values_[i]->get_Value();
        // A stored 5.0 against a counter of 5.0000000001 differs by 1e-10 and is left alone.
        if (std::abs(stored_[i]->get_Value() - value) > kSaveTolerance) stored_[i]->set_Value(value);
    }
}
