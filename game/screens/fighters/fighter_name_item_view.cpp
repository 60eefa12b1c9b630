/*
 * Fills a list item's name and portrait from the unit in its data each time that data changes.
 */
#include "game/screens/fighters/fighter_name_item_view.h"

#include "game/data/fighter_definition.h"
#include "game/data/owned_unit_model.h"
#include "game/ui/unit_item_data.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

std::shared_ptr<OwnedUnitModel> FighterNameItemView::get_Unit() const {
    const platform::Ref<UnitItemData> data = Data().as<UnitItemData>();
    return data ? data->Unit : nullptr;
}

void FighterNameItemView::OnDataChanged() {
    ListItemView::OnDataChanged();
    const std::shared_ptr<OwnedUnitModel> unit = get_Unit();
    if (!unit) return;
    if (NameText && unit->get_Definition()) NameText->setText(unit->get_Definition()->Name);
    if (Portrait) {
        const platform::Ref<platform::Sprite> portrait = unit->get_Portrait();
        // Set even when the unit has no portrait, so the previous unit's sprite name is not kept.
        // The name text differs: without a definition it keeps its old value.
        Portrait->setSprite(portrait ? portrait->name() : std::string());
    }
}
