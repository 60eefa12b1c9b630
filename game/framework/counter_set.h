#pragma once
// Six counters (indices 0 to 5), each an observable double; persisted ones keep their values in the
// player preferences and copy a change of the stored value into the counter. Set, Add and Subtract
// outside 0-5 log an error and change nothing; Get answers 0 and the subscriptions do nothing there.
#include <array>
#include <memory>

#include "game/framework/observable_value.h"
#include "game/framework/prefs_value.h"

class CounterSet {
public:
    static constexpr int kCount = 6;
    // A persisted value this close to its counter is not written again.
    static constexpr double kSaveTolerance = 1e-9;
    using Listener = ObservableValue<double>::ValueListener;

    explicit CounterSet(bool persisted);

    double Get(int index) const;
    double Get0() const { return Get(0); }
    double Get1() const { return Get(1); }
    void Set(int index, double value);
    // Asserts amount >= 0 (logged; the operation goes on). The new value.
    double Add(int index, double amount);
    double Add0(double amount) { return Add(0, amount); }
    double Add1(double amount) { return Add(1, amount); }
    double Subtract(int index, double amount);
    double Subtract0(double amount) { return Subtract(0, amount); }
    double Subtract1(double amount) { return Subtract(1, amount); }
    // Adds the listener and calls it with the current value at once.
    void Subscribe(int index, const Listener& listener);
    void Unsubscribe(int index, const Listener& listener);
    // Writes each counter that differs from its stored value by more than kSaveTolerance.
    void Save();
    bool get_Persisted() const { return persisted_; }

private:
    static bool Valid(int index);
    bool CheckIndex(int index) const;

    bool persisted_;
    std::array<std::unique_ptr<PrefsValue<double>>, kCount> stored_;
    std::array<std::unique_ptr<ObservableValue<double>>, kCount> values_;
};

// A persisted flag, a data reference and the counter set built with the flag.
template <class Data>
class CounterSetHolder {
public:
    CounterSetHolder(bool persisted, std::shared_ptr<Data> data)
        : persisted_(persisted), data_(std::move(data)), counters_(std::make_shared<CounterSet>(persisted)) {}

    bool get_Persisted() const { return persisted_; }
    void set_Persisted(bool persisted) { persisted_ = persisted; }
    const std::shared_ptr<Data>& get_Data() const { return data_; }
    const std::shared_ptr<CounterSet>& get_Counters() const { return counters_; }

private:
    bool persisted_;
    std::shared_ptr<Data> data_;
    std::shared_ptr<CounterSet> counters_;
};
