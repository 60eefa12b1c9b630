#pragma once

// A dictionary that tells its listeners about every change. Listeners receive the inner dictionary
// itself. Merge folds another dictionary in and notifies at most once, only when something changed.

#include <cstddef>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/framework/delegate.h"

template <class K, class V>
class ObservableDictionary {
public:
    using Map = std::unordered_map<K, V>;
    using Listener = Delegate<const Map&>;
    using const_iterator = typename Map::const_iterator;

    ObservableDictionary() = default;
    explicit ObservableDictionary(const Map& source) {
        for (const auto& [key, value] : source) {
            entries_.insert_or_assign(key, value);
        }
    }

    // Listeners are registered against this object: a copy would carry them off.
    ObservableDictionary(const ObservableDictionary&) = delete;
    ObservableDictionary& operator=(const ObservableDictionary&) = delete;

    // An existing key is an error, raised before anything changes.
    void Add(const K& key, const V& value) {
        if (!entries_.emplace(key, value).second) {
            throw std::invalid_argument("ObservableDictionary::Add: the key is already present");
        }
        Notify();
    }

    // Adds or replaces; notifies also when the stored value was already equal.
    void set_Item(const K& key, const V& value) {
        entries_.insert_or_assign(key, value);
        Notify();
    }

    const V& get_Item(const K& key) const {
        const auto it = entries_.find(key);
        if (it == entries_.end()) {
            throw std::out_of_range("ObservableDictionary: key not found");
        }
        return it->second;
    }

    bool Remove(const K& key) {
        if (entries_.erase(key) == 0) {
            return false;
        }
        Notify();
        return true;
    }

    void Clear() {
        entries_.clear();
        Notify();
    }

    // Stores every pair of `other` (any range of key/value pairs); entries it lacks stay. Notifies once
    // when a key was new or a value differed; an exception midway propagates without a notification.
    template <class Pairs>
    void Merge(const Pairs& other) {
        bool changed = false;
        for (const auto& [key, value] : other) {
            const auto it = entries_.find(key);
            if (it != entries_.end()) {
                const bool differs = !(it->second == value);
                changed = changed || differs;
                it->second = value;
            } else {
                entries_.emplace(key, value);
                changed = true;
            }
        }
        if (changed) {
            Notify();
        }
    }

    bool ContainsKey(const K& key) const { return entries_.find(key) != entries_.end(); }

    bool TryGetValue(const K& key, V& value) const {
        const auto it = entries_.find(key);
        if (it == entries_.end()) {
            return false;
        }
        value = it->second;
        return true;
    }

    std::vector<K> get_Keys() const {
        std::vector<K> keys;
        keys.reserve(entries_.size());
        for (const auto& entry : entries_) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    std::vector<V> get_Values() const {
        std::vector<V> values;
        values.reserve(entries_.size());
        for (const auto& entry : entries_) {
            values.push_back(entry.second);
        }
        return values;
    }

    std::size_t get_Count() const { return entries_.size(); }
    bool get_IsReadOnly() const { return false; }

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    void AddListener(const Listener& listener, bool callNow = false) {
        listeners_.Add(listener);
        if (callNow && listener) {
            listener(entries_);
        }
    }
    void RemoveListener(const Listener& listener) { listeners_.Remove(listener); }

private:
    void Notify() const { listeners_.Invoke(entries_); }

    Map entries_;
    MulticastDelegate<const Map&> listeners_;
};
