/*
 * Maps each fighter model's address to a lazily made controller holder in one process-wide table.
 * ControllerOf reads through Of, so even a lookup creates an empty holder.
 */
#include "game/battle/fighter_battle_data.h"

#include <map>
#include <stdexcept>

#include "game/battle/fighter_auto_controller.h"
#include "game/data/owned_unit_model.h"

namespace {

struct Slot {
    std::weak_ptr<OwnedUnitModel> unit;
    std::unique_ptr<FighterBattleData::Holder> holder;
};

std::map<const OwnedUnitModel*, Slot>& slots() {
    static std::map<const OwnedUnitModel*, Slot> all;
    return all;
}

}  // namespace

FighterBattleData::Holder& FighterBattleData::Of(const std::shared_ptr<OwnedUnitModel>& unit) {
    if (!unit) throw std::invalid_argument("FighterBattleData: no fighter");
    auto& all = slots();
    // Dead entries go before the lookup: a new fighter could reuse a dead one's address and would
    // inherit its holder.
    std::erase_if(all, [](const auto& entry) { return entry.second.unit.expired(); });
    Slot& slot = all[unit.get()];
    if (!slot.holder) {
        slot.unit = unit;
        slot.holder = std::make_unique<Holder>();
    }
    return *slot.holder;
}

std::shared_ptr<FighterAutoController> FighterBattleData::ControllerOf(
    const std::shared_ptr<OwnedUnitModel>& unit) {
    return unit ? Of(unit).get_Value() : nullptr;
}

void FighterBattleData::Clear() {
    // Destroys the holders, so references obtained from Of become invalid.
    slots().clear();
}
