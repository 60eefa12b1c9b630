#pragma once

// Counted item classes that add nothing to StackableItem; each has its own class so the index lists
// them apart.

#include "game/data/stackable_item.h"

class CountedItemA : public StackableItem {
public:
    std::unique_ptr<TypedItemList<>> NewList() const override {
        return std::make_unique<TypedItemList<CountedItemA>>();
    }
};
class CountedItemB : public StackableItem {
public:
    std::unique_ptr<TypedItemList<>> NewList() const override {
        return std::make_unique<TypedItemList<CountedItemB>>();
    }
};
class CountedItemC : public StackableItem {
public:
    std::unique_ptr<TypedItemList<>> NewList() const override {
        return std::make_unique<TypedItemList<CountedItemC>>();
    }
};
class CountedItemD : public StackableItem {
public:
    std::unique_ptr<TypedItemList<>> NewList() const override {
        return std::make_unique<TypedItemList<CountedItemD>>();
    }
};
