#pragma once

// Growing and shrinking arrays held by the caller; each operation replaces the array's content.

#include <string>
#include <vector>

#include "platform/core/debug.h"

class ArrayUtil {
public:
    ArrayUtil() = delete;

    static constexpr const char* kBadIndexMessage = "ArrayUtil: no element to remove at index ";

    template <class T>
    static T& Append(std::vector<T>& array, T item) {
        array.push_back(std::move(item));
        return array.back();
    }

    // A new default element, appended and answered.
    template <class T>
    static T& AppendNew(std::vector<T>& array) {
        return Append(array, T{});
    }

    // An index outside the array logs an error and changes nothing.
    template <class T>
    static void RemoveAt(std::vector<T>& array, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= array.size()) {
            platform::Debug::LogError(kBadIndexMessage + std::to_string(index));
            return;
        }
        array.erase(array.begin() + index);
    }
};
