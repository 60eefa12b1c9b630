#pragma once
// Where a fighter gets its auto-play controller for a battle: the battle side implements it (the
// controller is the battle's) and registers in the service locator.
#include <memory>

class FighterAutoController;
class OwnedUnitModel;

class FighterAutoSource {
public:
    virtual ~FighterAutoSource() = default;

    // The fighter's controller (created when it has none), reset for a battle and with its cards rebuilt.
    virtual std::shared_ptr<FighterAutoController> PrepareController(const OwnedUnitModel& fighter) = 0;
};
