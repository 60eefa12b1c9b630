#pragma once
// A fighter's battle data: the holder of its auto-play controller, one per fighter model. Kept
// beside the fighter model until the model carries the holder itself; a holder lives as long as its
// fighter and is dropped with it.
#include <memory>

#include "game/framework/observable_value.h"

class FighterAutoController;
class OwnedUnitModel;

class FighterBattleData {
public:
    using Holder = ObservableValue<std::shared_ptr<FighterAutoController>>;

    // The fighter's holder, made empty on first use; std::invalid_argument for a null fighter.
    static Holder& Of(const std::shared_ptr<OwnedUnitModel>& unit);
    // The fighter's controller, or null.
    static std::shared_ptr<FighterAutoController> ControllerOf(const std::shared_ptr<OwnedUnitModel>& unit);
    // Forgets every holder (tests and restarts).
    static void Clear();
};
