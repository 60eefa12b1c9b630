/*
 * Keeps the owned-amount badge in step with the bound item, redrawing it when the data changes.
 */
#include "game/screens/fighters/unit_badge_view.h"

#include <string>

#include "game/data/item_model.h"
#include "game/framework/game_object_util.h"
#include "platform/ui/text.h"

ItemModel* UnitBadgeView::get_ItemModel() const {
    return dynamic_cast<ItemModel*>(Data().get());
}

void UnitBadgeView::OnDataChanged() {
    UnitItemViewBase::OnDataChanged();
    Refresh();
}

void UnitBadgeView::Refresh() {
    if (!Badge) return;
    ItemModel* model = get_ItemModel();
    // An item model without data hides the badge; data that is no item model leaves it shown with
    // an empty amount.
    if (model && !model->get_Data()) {
        GameObjectUtil::SetActiveIfChanged(*Badge, false);
        return;
    }
    GameObjectUtil::SetActiveIfChanged(*Badge, true);
    if (AmountText) AmountText->setText(model ? std::to_string(model->GetAmount()) : std::string());
}
