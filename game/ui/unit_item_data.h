#pragma once

// What a fighter list item is bound to: one fighter.

#include <memory>

#include "platform/core/object.h"

class OwnedUnitModel;

class UnitItemData : public platform::Object {
public:
    explicit UnitItemData(std::shared_ptr<OwnedUnitModel> unit) : Unit(std::move(unit)) {}
    std::shared_ptr<OwnedUnitModel> Unit;
};
