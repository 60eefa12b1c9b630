/*
 * Finds the concrete model behind a reward item and passes it to the RewardDisplay overload for
 * that type; cell and popup share one probing helper, so both accept the same kinds.
 */
#include "game/ui/reward_item_display.h"

#include "game/data/chest_item_model.h"
#include "game/data/currency_item_model.h"
#include "game/data/equipment_item_model.h"
#include "game/data/owned_card_model.h"
#include "game/ui/reward_display.h"

namespace reward_item_display {

namespace {

// The accessors are tried in this order and the first non-null one wins. The callers' generic
// lambdas are instantiated once per model type, which lets overload resolution choose the
// RewardDisplay function; the comma operator turns that void call into true.
template <class Show>
bool WithModel(const RewardItem& item, Show&& show) {
    if (OwnedCardModel* card = item.Card()) return show(*card), true;
    if (EquipmentItemModel* equipment = item.Equipment()) return show(*equipment), true;
    if (ChestItemModel* chest = item.Chest()) return show(*chest), true;
    if (CurrencyItemModel* currency = item.Currency()) return show(*currency), true;
    return false;
}

}  // namespace

bool ShowInCell(const RewardItem& item, RewardCellView& cell) {
    return WithModel(item, [&cell](auto& model) { RewardDisplay::ShowInCell(model, cell); });
}

bool ShowInPopup(const RewardItem& item, RewardPopupView& popup) {
    return WithModel(item, [&popup](auto& model) { RewardDisplay::ShowInPopup(model, popup); });
}

}  // namespace reward_item_display
