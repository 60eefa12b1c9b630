/*
 * Shows a fighter item's progress towards the shard target as a partly filled portrait and a
 * count, redrawn whenever the item data changes.
 */
#include "game/screens/fighters/fighter_shard_view.h"

#include "game/data/fighter_item_model.h"
#include "game/framework/debug_log.h"
#include "game/screens/fighters/fighter_names.h"
#include "platform/core/text_format.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

void FighterShardView::OnDataChanged() {
    UnitBadgeView::OnDataChanged();
    const auto* item = dynamic_cast<const FighterItemModel*>(get_ItemModel());
    if (!item) {
        DebugLog::LogError(FighterNames::kNotAFighterItem);
        return;
    }
    OwnedUnitModel* fighter = item->get_Fighter().get();
    // Without a fighter or portrait both images receive an empty sprite name, while the name text
    // is left untouched.
    const platform::Ref<platform::Sprite> sprite = fighter ? fighter->get_Portrait() : nullptr;
    const std::string portrait = sprite ? sprite->name() : std::string();
    if (FillImage) FillImage->setSprite(portrait);
    if (PortraitImage) PortraitImage->setSprite(portrait);
    const int amount = item->GetAmount();
    // The casts avoid integer division, which would give 0 for any amount below nine: 4 of 9 fills
    // about 0.44. The amount is not capped here, so 12 gives 1.33 and the text 12/9.
    if (FillImage) FillImage->setFillAmount(static_cast<float>(amount) / static_cast<float>(FighterNames::kShardTarget));
    if (NameText && fighter && fighter->get_Definition()) NameText->setText(fighter->get_Definition()->Name);
    if (CountText) CountText->setText(platform::Format(FighterNames::kItemProgressFormat, {amount, FighterNames::kShardTarget}));
}
