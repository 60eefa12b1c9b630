#pragma once

// Visiting arrays and filtering lists of objects by type.

#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/object.h"

class CollectionUtil {
public:
    CollectionUtil() = delete;

    template <class Range, class Action>
    static void ForEach(Range&& items, Action&& action) {
        for (auto&& item : items) action(item);
    }

    // The elements (pointers, handles or shared pointers) whose object is a T, in order; null ones are not.
    template <class T, class Range>
    static std::vector<T*> FilterByType(const Range& items) {
        std::vector<T*> found;
        for (const auto& item : items) {
            if (T* match = dynamic_cast<T*>(Raw(item))) found.push_back(match);
        }
        return found;
    }

private:
    template <class P>
    static P* Raw(P* item) {
        return item;
    }
    template <class P>
    static P* Raw(const std::shared_ptr<P>& item) {
        return item.get();
    }
    template <class P>
    static P* Raw(const platform::Ref<P>& item) {
        return item.get();
    }
};
