/*
 * Draws a bound consumable entry and sends its use to the server. The count on screen is not
 * lowered here; it changes when the view is bound again.
 */
#include "game/screens/inventory/consumable_item_view.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "game/backend/api_service.h"
#include "game/framework/debug_log.h"
#include "game/screens/inventory/consumable_item_entry.h"
#include "game/screens/inventory/inventory_actions.h"
#include "platform/core/text_format.h"

namespace {
void OnUsed() {
    DebugLog::Log("Inventory: consumable used");
}
}  // namespace

void ConsumableItemView::OnDataChanged() {
    ListItemView::OnDataChanged();
    const auto entry = Data().as<ConsumableItemEntry>();
    if (!entry) return;
    if (Icon) Icon->setSprite(entry->Icon);
    if (NameText) {
        std::string name = entry->Data && entry->Data->Definition ? entry->Data->Definition->DisplayName : "";
        // Works byte by byte. The unsigned char parameter matters, since std::toupper is undefined
        // for negative values, which a plain char can hold for bytes above 127.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        NameText->setText(name);
    }
    if (CountText) CountText->setText(platform::Format("{0}", {entry->Count}));
}

void ConsumableItemView::Use() {
    const auto entry = Data().as<ConsumableItemEntry>();
    if (!entry || !entry->Data) return;
    ApiService::Instance().ConsumeItem(entry->Data, &OnUsed, &InventoryActions::ShowRequestError);
}
