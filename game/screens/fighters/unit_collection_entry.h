#pragma once
// One entry of the fighter collection: a fighter (owned, or a preview) and its collection item.
#include <memory>

#include "platform/core/object.h"

class FighterItemModel;
class OwnedUnitModel;

class UnitCollectionEntry : public platform::Object {
public:
    UnitCollectionEntry(std::shared_ptr<OwnedUnitModel> unit, std::shared_ptr<FighterItemModel> item)
        : Unit(std::move(unit)), FighterItem(std::move(item)) {}

    std::shared_ptr<OwnedUnitModel> Unit;
    std::shared_ptr<FighterItemModel> FighterItem;
};
