/*
 * Stores the fighter first, then hands it to the dropdown before the options are rebuilt from it.
 */
#include "game/ui/cards/deck_selector.h"

#include "game/ui/cards/deck_dropdown.h"

void DeckSelector::SetUnit(std::shared_ptr<OwnedUnitModel> unit) {
    unit_ = std::move(unit);
    if (!Dropdown) return;
    Dropdown->set_Unit(unit_);
    Dropdown->RebuildOptions();
}
