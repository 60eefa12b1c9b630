/*
 * Copies a KeyItemEntry into the row's bound widgets after the base update; data of another kind
 * leaves those widgets unchanged.
 */
#include "game/screens/inventory/key_item_view.h"

#include "game/screens/inventory/key_item_entry.h"
#include "platform/core/text_format.h"

void KeyItemView::OnDataChanged() {
    ListItemView::OnDataChanged();
    const auto entry = Data().as<KeyItemEntry>();
    if (!entry) return;
    if (Icon) Icon->setSprite(entry->Icon);
    if (NameText) NameText->setText(entry->Name);
    if (CountText) CountText->setText(platform::Format("{0}", {entry->Count}));
}
