/*
 * Fills the rows of the menu lists, and one notice panel, from the data object that each row
 * carries. A refresh or data change sets names, icons and reward elements, while a chest row also
 * works on every tick: it reads the remaining time, shows the ready marker or the countdown, and
 * then looks up the price for the chest's current tier. Widgets are optional references, so a
 * prefab without one loses just the step that needs it. The registration at the end exposes the
 * serialized fields by name.
 */
#include "game/boot/lists/list_item_views.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <stdexcept>

#include "game/backend/api_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/chest_item_model.h"
#include "game/data/currency_item_def.h"
#include "game/data/currency_item_model.h"
#include "game/data/fighter_definition.h"
#include "game/data/inventory_item.h"
#include "game/data/owned_unit_model.h"
#include "game/data/timed_activity.h"
#include "game/data/unix_time.h"
#include "game/framework/debug_log.h"
#include "game/framework/service_locator.h"
#include "game/ui/unit_item_data.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

// A null sprite still reaches setSprite, as an empty name, so the image is set on each call
// instead of being left as it was.
void ShowSprite(platform::Image* image, const platform::Ref<platform::Sprite>& sprite) {
    if (image) image->setSprite(sprite ? sprite->name() : std::string());
}

}  // namespace

void UnitPortraitItem::Refresh() {
    UnitBadgeView::Refresh();
    const platform::Ref<UnitItemData> data = Data().as<UnitItemData>();
    if (!data || !data->Unit) return;
    ShowSprite(Image.get(), data->Unit->get_Portrait());
    if (NameText && data->Unit->get_Definition()) NameText->setText(data->Unit->get_Definition()->Key);
}

// The pointer is borrowed from the row's data object. OnTick and UpdatePrice fetch it anew instead
// of keeping it, because the row can be given other data.
ChestItemModel* ChestListItem::get_Chest() const {
    const platform::Ref<ChestItemData> data = Data().as<ChestItemData>();
    return data ? data->Chest.get() : nullptr;
}

void ChestListItem::Refresh() {
    UnitBadgeView::Refresh();
    api_ = ServiceLocator::Find<ApiService>();
    ChestItemModel* chest = get_Chest();
    if (!chest) return;
    if (NameText && chest->get_Data()) NameText->setText(chest->get_Data()->get_DisplayName());
    try {
        ShowSprite(Image.get(), chest->GetIcon());
    } catch (const std::out_of_range&) {
        // A chest the catalog table does not know keeps the row without an icon.
        ShowSprite(Image.get(), nullptr);
    }
    // OnTick only switches the marker on, so it has to be reset here or a row refreshed for an
    // unfinished chest would still look ready.
    if (ReadyMarker) ReadyMarker->SetActive(false);
}

// Whole days are dropped: 90061 seconds leave 3661 within the day and give "1:01:01". Pass no
// negative value; OnTick clamps to 0 first.
std::string ChestListItem::FormatCountdown(std::int64_t seconds) {
    const std::int64_t withinDay = seconds % 86400;
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d:%02d", static_cast<int>(withinDay / 3600),
                  static_cast<int>(withinDay / 60 % 60), static_cast<int>(withinDay % 60));
    return text;
}

void ChestListItem::OnTick() {
    UnitBadgeView::OnTick();
    ChestItemModel* chest = get_Chest();
    if (!chest || !chest->get_ChestRecord()) return;
    // A timer past its end counts as 0, which the test for the ready marker below relies on.
    const std::int64_t remaining =
        std::max<std::int64_t>(0, chest->get_ChestRecord()->GetRemainingSeconds(UnixTime::Now()));
    // Both widgets are needed from here on, so a row that lacks either one gets no price update.
    if (!ReadyMarker || !CountdownText) return;
    // The first tick at zero only shows the marker. Later ticks find it active, fall through and
    // write "0:00:00".
    if (remaining == 0 && !ReadyMarker->activeSelf()) {
        ReadyMarker->SetActive(true);
        return;
    }
    CountdownText->setText(FormatCountdown(remaining));
    if (PriceText) UpdatePrice();
}

// PriceText must be set, as OnTick checks before the call. The tier is asked for the current time,
// so the price can change while the countdown runs.
void ChestListItem::UpdatePrice() {
    ChestItemModel* chest = get_Chest();
    if (!chest || !chest->get_ChestRecord()) return;
    const std::string tier = chest->get_ChestRecord()->GetTierValue(UnixTime::Now());
    const UserDataStore* user = api_ ? api_->get_UserData() : nullptr;
    // Points into the user's store items and is used only within this call. The first item with a
    // matching id wins.
    const StoreItem* found = nullptr;
    if (user && user->StoreItems) {
        for (const StoreItem& item : *user->StoreItems) {
            if (item.get_Definition() && item.get_Definition()->ItemId == tier) {
                found = &item;
                break;
            }
        }
    }
    if (!found) {
        DebugLog::LogError(std::string(kNoStoreItem) + tier);
        return;
    }
    PriceText->setText(std::to_string(found->get_Prices().GetPrice(kPriceCurrency)));
}

void IconTextView::Set(const platform::Ref<platform::Sprite>& sprite, const std::string& text) {
    ShowSprite(Image.get(), sprite);
    if (Text) Text->setText(text);
}

void RewardListItem::OnDataChanged() {
    UnitItemViewBase::OnDataChanged();
    const platform::Ref<RewardListData> data = Data().as<RewardListData>();
    if (!data || !ElementPrefab) return;
    for (const std::shared_ptr<CurrencyItemModel>& entry : data->Currencies) {
        if (!entry) continue;
        const platform::Ref<platform::GameObject> element =
            platform::Object::Instantiate(ElementPrefab, Container.get(), false);
        // A prefab without an IconTextView still leaves its instance in the container, just
        // unfilled.
        const platform::Ref<IconTextView> view = element ? element->GetComponent<IconTextView>() : nullptr;
        if (view) view->Set(entry->GetIcon(), std::to_string(entry->Amount));
    }
}

// A null record returns before onDone is handed on, so a caller must not wait for the callback in
// that case.
void CurrencyNoticePanel::Play(std::shared_ptr<CurrencyItemDef> record, Callback onDone) {
    if (!record) return;
    record_ = std::move(record);
    std::string title = record_->CurrencyCode;
    // toupper is undefined for negative values, so each char goes through unsigned char first.
    std::transform(title.begin(), title.end(), title.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (TitleText) TitleText->setText(title);
    set_Amount(record_->Amount);
    NoticePanelBase::Play(nullptr, std::move(onDone));
}

void RegisterListItemViewTypes(platform::TypeRegistry& registry) {
    registry.add<IconTextView>("IconTextView")
        .base<platform::Behaviour>()
        .field("Image", &IconTextView::Image)
        .field("Text", &IconTextView::Text);
    registry.add<RewardListItem>("RewardListItem")
        .base<ListItemView>()
        .field("Container", &RewardListItem::Container)
        .field("ElementPrefab", &RewardListItem::ElementPrefab);
    // Both fields are inherited from UnitBadgeView. The casts turn the member pointers into
    // pointers to members of UnitPortraitItem, the type being registered.
    registry.add<UnitPortraitItem>("UnitPortraitItem")
        .base<ListItemView>()
        .field("NameText", static_cast<platform::Ref<platform::Text> UnitPortraitItem::*>(&UnitBadgeView::NameText))
        .field("Image", static_cast<platform::Ref<platform::Image> UnitPortraitItem::*>(&UnitBadgeView::Image));
    registry.add<ChestListItem>("ChestListItem")
        .base<ListItemView>()
        .field("CountdownText", &ChestListItem::CountdownText)
        .field("PriceText", &ChestListItem::PriceText)
        .field("ReadyMarker", &ChestListItem::ReadyMarker);
    registry.add<CurrencyNoticePanel>("CurrencyNoticePanel")
        .base<platform::Behaviour>()
        .field("TitleText", &CurrencyNoticePanel::TitleText);
}
