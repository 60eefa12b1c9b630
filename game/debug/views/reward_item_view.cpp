/*
 * Shows the entry held by a list item's data and manages the effect spawned beneath it. A data
 * change refreshes the icon and amount but leaves the effect alone; PlayEffect and RemoveEffect
 * handle that through the shared EffectInstance.
 */
#include "game/debug/views/reward_item_view.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/text_format.h"
#include "platform/render/sprite.h"

std::shared_ptr<IconAmountEntry> RewardItemView::get_Entry() const {
    // Data that is not an IconAmountItem counts as no entry.
    const platform::Ref<IconAmountItem> item = Data().as<IconAmountItem>();
    return item ? item->Entry : nullptr;
}

void RewardItemView::OnDataChanged() {
    ListItemView::OnDataChanged();
    const std::shared_ptr<IconAmountEntry> entry = get_Entry();
    if (!entry) return;
    if (Icon) Icon->setSprite(entry->get_Icon() ? entry->get_Icon()->name() : std::string());
    // An amount of 5 reads "x5".
    if (AmountText) AmountText->setText(platform::Format(kAmountFormat, {std::to_string(entry->get_Amount())}));
}

void RewardItemView::PlayEffect() {
    const std::shared_ptr<IconAmountEntry> entry = get_Entry();
    if (!entry || !entry->get_Decoration()) return;
    const platform::Ref<platform::Component> instance =
        platform::Object::Instantiate(entry->get_Decoration(), &transform(), false);
    if (!instance) return;
    EffectInstance = instance.as<RewardEffect>();
    // The prefab may be referenced through another component, so the effect is then looked up on
    // the same object.
    if (!EffectInstance) EffectInstance = instance->gameObject().GetComponent<RewardEffect>();
    if (!EffectInstance) return;
    EffectInstance->Value = entry->DecorationValue;
    EffectInstance->Play();
}

void RewardItemView::RemoveEffect() {
    if (!EffectInstance) return;
    platform::Object::Destroy(&EffectInstance->gameObject());
    EffectInstance = nullptr;
}
