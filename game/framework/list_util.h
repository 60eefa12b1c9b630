#pragma once

// Keeping a list sorted while inserting, emptiness, and disposal of every element.

#include <algorithm>
#include <functional>
#include <vector>

class ListUtil {
public:
    ListUtil() = delete;

    // Into an ascending list: after an equal last element, before an equal first one.
    template <class T>
    static void InsertSorted(std::vector<T>& list, T item) {
        if (list.empty() || !(item < list.back())) {
            list.push_back(std::move(item));
        } else if (!(list.front() < item)) {
            list.insert(list.begin(), std::move(item));
        } else {
            const auto at = std::lower_bound(list.begin(), list.end(), item);
            list.insert(at, std::move(item));
        }
    }

    // Into a descending list: after an equal last element, before an equal first one.
    template <class T>
    static void InsertSortedDescending(std::vector<T>& list, T item) {
        if (list.empty() || !(list.back() < item)) {
            list.push_back(std::move(item));
        } else if (!(item < list.front())) {
            list.insert(list.begin(), std::move(item));
        } else {
            const auto at = std::lower_bound(list.begin(), list.end(), item, std::greater<>());
            list.insert(at, std::move(item));
        }
    }

    template <class T>
    static bool IsEmpty(const std::vector<T>& list) {
        return list.empty();
    }

    // Disposes every element in order, then clears the list.
    template <class T>
    static void DisposeAll(std::vector<T>& list) {
        for (T& element : list) Dispose(element);
        list.clear();
    }
    // The action, then the disposal, for every element in order; then clears the list.
    template <class T, class Action>
    static void DisposeAll(std::vector<T>& list, Action&& action) {
        for (T& element : list) {
            action(element);
            Dispose(element);
        }
        list.clear();
    }

private:
    template <class T>
    static void Dispose(T& element) {
        if constexpr (requires { element->Dispose(); }) {
            if (element) element->Dispose();
        } else {
            element.Dispose();
        }
    }
};
