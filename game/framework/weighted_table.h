/*
 * Keeps entries in the order they were added and picks one by subtracting weights from a value
 * until it is used up. Pick and PickAndRemove get that value from the random source, while the
 * ByValue forms take it from the caller, and both go through the same search. Adding, clearing and
 * removing keep a running total in step with the entries, because the upper bound of a draw comes
 * from it.
 */
#pragma once

// Items with integer weights, drawn at random in proportion to their weights. A draw runs from 1 to the
// total inclusive, so an entry of weight 0 is never picked.

#include <functional>
#include <utility>
#include <vector>

#include "game/framework/random_source.h"

template <class T>
class WeightedTable {
public:
    struct Entry {
        T item;
        int weight;
    };

    void Add(const T& item, int weight) {
        entries_.push_back({item, weight});
        total_ += weight;
    }
    void Clear() {
        total_ = 0;
        entries_.clear();
    }
    int count() const { return static_cast<int>(entries_.size()); }
    int total() const { return total_; }
    // An index past the end throws std::out_of_range; a negative one becomes a huge size_t and
    // throws as well.
    const T& operator[](int index) const { return entries_.at(static_cast<std::size_t>(index)).item; }
    T& operator[](int index) { return entries_.at(static_cast<std::size_t>(index)).item; }

    T Pick(RandomSource& random) const { return PickByValue(Draw(random)); }
    T PickAndRemove(RandomSource& random) { return PickAndRemoveByValue(Draw(random)); }

    // The first entry that brings the value to 0 or below (value 0 gives the first entry); T's default
    // when none does.
    T PickByValue(int value) const {
        const int index = Find(value);
        return index < 0 ? T{} : entries_[static_cast<std::size_t>(index)].item;
    }
    T PickAndRemoveByValue(int value) {
        const int index = Find(value);
        if (index < 0) return T{};
        T item = std::move(entries_[static_cast<std::size_t>(index)].item);
        // Must come before the erase, which destroys the entry; the move above took only the item,
        // so the weight is still there.
        total_ -= entries_[static_cast<std::size_t>(index)].weight;
        entries_.erase(entries_.begin() + index);
        return item;
    }

    std::vector<T> Items() const {
        std::vector<T> items;
        for (const Entry& entry : entries_) items.push_back(entry.item);
        return items;
    }
    std::vector<int> Weights() const {
        std::vector<int> weights;
        for (const Entry& entry : entries_) weights.push_back(entry.weight);
        return weights;
    }
    WeightedTable Filter(const std::function<bool(const T&, int)>& keep) const {
        WeightedTable kept;
        for (const Entry& entry : entries_)
            if (keep(entry.item, entry.weight)) kept.Add(entry.item, entry.weight);
        return kept;
    }
    WeightedTable Filter(const std::function<bool(const T&)>& keep) const {
        return Filter([&keep](const T& item, int) { return keep(item); });
    }

private:
    int Draw(RandomSource& random) const { return random.Range(1, total_ + 1); }
    // Weights 3, 0 and 2 give draws of 1 to 5: the value 3 drops to 0 at index 0, while 4 leaves
    // 1, still 1 after the zero weight, then -1 at index 2. When the entries run out first, as in
    // an empty table, the result is -1.
    int Find(int value) const {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            value -= entries_[i].weight;
            if (value <= 0) return static_cast<int>(i);
        }
        return -1;
    }

    std::vector<Entry> entries_;
    int total_ = 0;
};
