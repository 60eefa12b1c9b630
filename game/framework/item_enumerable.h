#pragma once

// What an object offers to be walked without knowing its item type: its items, one by one.

#include <any>
#include <functional>

class ItemEnumerable {
public:
    virtual ~ItemEnumerable() = default;
    // Calls the visitor with every item in order.
    virtual void VisitItems(const std::function<void(const std::any&)>& visitor) const = 0;
};
