#pragma once

// A hash set of T, under the framework's own name.

#include <unordered_set>

template <class T, class Hash = std::hash<T>>
class ObjectSet : public std::unordered_set<T, Hash> {
public:
    using std::unordered_set<T, Hash>::unordered_set;
};
