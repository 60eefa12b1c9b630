#pragma once

// A list that tells its listeners about every change. Listeners receive the inner list itself; a batch
// of changes can be made silently between SuspendNotifications and ResumeNotifications, which then
// notifies once.

#include <algorithm>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <vector>

#include "game/framework/delegate.h"

template <class T>
class ObservableList {
public:
    using List = std::vector<T>;
    using Listener = Delegate<const List&>;
    using const_iterator = typename List::const_iterator;

    ObservableList() = default;
    explicit ObservableList(const List& source) {
        items_.reserve(source.size());
        items_.insert(items_.end(), source.begin(), source.end());
    }

    // Listeners are registered against this object: a copy would carry them off.
    ObservableList(const ObservableList&) = delete;
    ObservableList& operator=(const ObservableList&) = delete;

    void Add(const T& item) {
        items_.push_back(item);
        Notify();
    }

    void Insert(std::size_t index, const T& item) {
        if (index > items_.size()) {
            throw std::out_of_range("ObservableList::Insert: index out of range");
        }
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), item);
        Notify();
    }

    void RemoveAt(std::size_t index) {
        CheckIndex(index);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        Notify();
    }

    // Removes the first equal item; notifies only when there was one.
    bool Remove(const T& item) {
        const auto it = std::find(items_.begin(), items_.end(), item);
        if (it == items_.end()) {
            return false;
        }
        items_.erase(it);
        Notify();
        return true;
    }

    // Notifies also when the list was already empty.
    void Clear() {
        items_.clear();
        Notify();
    }

    void set_Item(std::size_t index, const T& item) {
        CheckIndex(index);
        items_[index] = item;
        Notify();
    }

    const T& get_Item(std::size_t index) const {
        CheckIndex(index);
        return items_[index];
    }
    const T& operator[](std::size_t index) const { return get_Item(index); }

    std::size_t get_Count() const { return items_.size(); }
    bool get_IsReadOnly() const { return false; }

    // -1 when absent.
    int IndexOf(const T& item) const {
        const auto it = std::find(items_.begin(), items_.end(), item);
        return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    void CopyTo(std::span<T> array, std::size_t start) const {
        if (start > array.size() || array.size() - start < items_.size()) {
            throw std::out_of_range("ObservableList::CopyTo: destination too small");
        }
        std::copy(items_.begin(), items_.end(), array.begin() + static_cast<std::ptrdiff_t>(start));
    }

    // The first item the predicate accepts, or a default T when none does.
    template <class Predicate>
    T Find(Predicate&& predicate) const {
        const auto it = std::find_if(items_.begin(), items_.end(), predicate);
        return it == items_.end() ? T{} : *it;
    }

    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

    void SuspendNotifications() { notificationsEnabled_ = false; }

    // Notifies once, whether or not anything changed while suspended.
    void ResumeNotifications() {
        notificationsEnabled_ = true;
        Notify();
    }

    // With callNow the new listener is called at once, also while notifications are suspended.
    void AddListener(const Listener& listener, bool callNow = false) {
        listeners_.Add(listener);
        if (callNow && listener) {
            listener(items_);
        }
    }
    void RemoveListener(const Listener& listener) { listeners_.Remove(listener); }

private:
    void CheckIndex(std::size_t index) const {
        if (index >= items_.size()) {
            throw std::out_of_range("ObservableList: index out of range");
        }
    }

    void Notify() const {
        if (notificationsEnabled_) {
            listeners_.Invoke(items_);
        }
    }

    bool notificationsEnabled_ = true;
    MulticastDelegate<const List&> listeners_;
    List items_;
};
