#pragma once

// A master-data table: definitions by key, iterated in insertion order. Setting a key that is already
// held replaces its definition in place, as a dictionary's indexer does.

#include <cstddef>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

template <class K, class V>
class MasterTable {
public:
    using Key = K;
    using Value = V;
    using Entry = std::pair<K, std::shared_ptr<V>>;

    // std::out_of_range naming the key when it is not held.
    const std::shared_ptr<V>& operator[](const K& key) const {
        const auto it = index_.find(key);
        if (it == index_.end()) throw std::out_of_range("master data: no entry for the key " + KeyText(key));
        return entries_[it->second].second;
    }
    // Null when the key is not held.
    std::shared_ptr<V> TryGet(const K& key) const {
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : entries_[it->second].second;
    }
    bool TryGetValue(const K& key, std::shared_ptr<V>& value) const {
        value = TryGet(key);
        return value != nullptr;
    }
    bool ContainsKey(const K& key) const { return index_.count(key) != 0; }

    void Set(const K& key, std::shared_ptr<V> value) {
        const auto [it, added] = index_.try_emplace(key, entries_.size());
        if (added) {
            entries_.emplace_back(key, std::move(value));
        } else {
            entries_[it->second].second = std::move(value);
        }
    }
    // False, leaving the table as it was, when the key is already held.
    bool TryAdd(const K& key, std::shared_ptr<V> value) {
        if (ContainsKey(key)) return false;
        Set(key, std::move(value));
        return true;
    }
    void Clear() {
        entries_.clear();
        index_.clear();
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    // The definitions in insertion order.
    std::vector<std::shared_ptr<V>> Values() const {
        std::vector<std::shared_ptr<V>> values;
        values.reserve(entries_.size());
        for (const auto& entry : entries_) values.push_back(entry.second);
        return values;
    }

    static std::string KeyText(const K& key) {
        if constexpr (std::is_convertible_v<K, std::string>) {
            return "'" + std::string(key) + "'";
        } else {
            return std::to_string(key);
        }
    }

private:
    std::vector<Entry> entries_;
    std::map<K, std::size_t, std::less<>> index_;
};
