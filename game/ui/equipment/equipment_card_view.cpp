/*
 * Draws one equipment card from the item bound to it and keeps the count the player picks. Refresh
 * pulls picture, texts, price and ownership from the item, then sets the count back to 0. Count
 * changes go through set_Count and UpdateCountText, which writes the label and, for an owned item,
 * gates the action button and notifies OnCountChanged. Taps reach the card through listeners wired
 * in Awake and removed in OnDestroy. RefreshFromStore swaps in the player's own copy of the same
 * catalog item without losing the store offer.
 */
#include "game/ui/equipment/equipment_card_view.h"

#include <algorithm>
#include <string>

#include "game/backend/playfab/store_item.h"
#include "game/data/game_parameters.h"
#include "game/data/stackable_item.h"
#include "game/data/master_data_store.h"
#include "game/ui/equipment/equipment_card_data.h"
#include "game/ui/equipment/equipment_names.h"
#include "platform/core/text_format.h"

std::shared_ptr<EquipmentItemModel> EquipmentCardView::Item() const {
    const platform::Ref<EquipmentCardData> data = Data() ? Data().as<EquipmentCardData>() : nullptr;
    return data ? data->Item : nullptr;
}

void EquipmentCardView::Awake() {
    ListItemView::Awake();
    if (ActionButtonObject) actionButton_ = ActionButtonObject->GetComponent<platform::Button>();
    if (SecondButtonObject) secondButton_ = SecondButtonObject->GetComponent<platform::Button>();
    const platform::Ref<EquipmentCardView> self(this);
    // Skips unset buttons, and keeps each listener id with its button so that OnDestroy can take
    // off exactly what was added here. The handler tests self before calling, as a tap may arrive
    // when the card is gone.
    const auto wire = [this, self](const platform::Ref<platform::Button>& button, void (EquipmentCardView::*tap)()) {
        if (!button) return;
        listeners_.emplace_back(button, button->AddListener([self, tap] {
            if (self) ((*self).*tap)();
        }));
    };
    wire(actionButton_, &EquipmentCardView::OnActionClicked);
    wire(secondButton_, &EquipmentCardView::OnSecondClicked);
    wire(PlusButton, &EquipmentCardView::Increment);
    wire(MinusButton, &EquipmentCardView::Decrement);
}

void EquipmentCardView::OnDestroy() {
    ListItemView::OnDestroy();
    for (const auto& [button, id] : listeners_)
        if (button) button->RemoveListener(id);
    listeners_.clear();
}

void EquipmentCardView::set_Count(int count) {
    count_ = count;
    UpdateCountText();
}

int EquipmentCardView::HeldAmount() const {
    const std::shared_ptr<EquipmentItemModel> item = Item();
    return item ? item->GetAmount() : 0;
}

void EquipmentCardView::Refresh() {
    ListItemView::Refresh();
    const std::shared_ptr<EquipmentItemModel> item = Item();
    if (!item) return;
    const EquipmentDefinition* definition = item->Definition.get();
    if (Picture) {
        const platform::Ref<platform::Sprite> sprite = item->GetSprite();
        Picture->setSprite(sprite ? sprite->name() : std::string());
    }
    if (NameLabel && definition) NameLabel->setText(definition->Name);
    if (ValueLabel && definition)
        ValueLabel->setText(platform::Format(EquipmentNames::kValueFormat, {definition->Value}));
    // Must be settled before set_Count below, because UpdateCountText reads it to decide whether
    // to touch the action button and notify.
    owned_ = item->Data != nullptr;
    if (actionButton_) actionButton_->setInteractable(owned_);
    if (item->StoreOffer && PriceLabel) {
        const std::int32_t price = item->StoreOffer->get_Prices().GetPrice(EquipmentNames::kPriceCurrency);
        // A negative price is shown as 0.
        PriceLabel->setText(platform::Format(EquipmentNames::kNumberFormat, {std::max(price, 0)}));
    }
    const int held = HeldAmount();
    // Another one can be selected only while the amount held is under the cap. The cap starts at
    // 0, which keeps the button disabled until set_MaxCount or RefreshMaxCount raises it.
    if (secondButton_) secondButton_->setInteractable(held < maxCount_);
    if (HeldObject && HeldLabel) {
        HeldObject->SetActive(true);
        // Weapons show the amount against the cap, other categories the bare amount: 2 held with a
        // cap of 5 reads "2/5" for a weapon and "2" otherwise.
        const bool counted = definition && definition->Category == EquipmentCategory::Weapon;
        HeldLabel->setText(counted
                               ? platform::Format(EquipmentNames::kAmountOfMaximumFormat, {held, maxCount_})
                               : platform::Format(EquipmentNames::kNumberFormat, {held}));
    }
    // For an owned item this also turns the action button off again, since a count of 0 leaves
    // nothing to act on.
    set_Count(0);
}

void EquipmentCardView::UpdateCountText() {
    if (CountLabel) CountLabel->setText(platform::Format(EquipmentNames::kNumberFormat, {count_}));
    // An item the player does not own keeps the disabled action button Refresh gave it, and its
    // count is not reported.
    if (!owned_) return;
    if (actionButton_) actionButton_->setInteractable(count_ > 0);
    const std::shared_ptr<EquipmentItemModel> item = Item();
    if (OnCountChanged) OnCountChanged(count_, item && item->Definition ? item->Definition->Value : 0);
}

void EquipmentCardView::Increment() {
    // Stops at the amount held: with 3 held, a count of 3 stays 3, and with none held it stays 0.
    set_Count(std::min(HeldAmount(), count_ + 1));
}

void EquipmentCardView::Decrement() {
    set_Count(std::max(0, count_ - 1));
}

void EquipmentCardView::RefreshMaxCount(const InventoryIndex& inventory) {
    // The base refresh is called rather than the card's own, which would set the chosen count back
    // to 0.
    ListItemView::Refresh();
    const std::shared_ptr<MasterParam<float>> parameter =
        MasterDataStore::Instance().GameParameters.TryGet(EquipmentNames::kMaxCountItemParameter);
    if (parameter && !parameter->get_Values().empty()) {
        // The parameter is a float while item ids are text, so 12.0 is looked up as "12".
        const std::string itemId = std::to_string(TruncateParameter(parameter->GetFirst()));
        for (const std::shared_ptr<InventoryItem>& entry : inventory.All()) {
            if (!entry || entry->get_ItemId() != itemId) continue;
            if (const auto* stack = dynamic_cast<const StackableItem*>(entry.get()))
                maxCount_ = stack->RemainingUses;
            // The first entry with the id ends the search; if it is not stackable, the cap stays
            // as it was.
            break;
        }
    }
    UpdateCountText();
}

bool EquipmentCardView::IsSameCatalogItem(const EquipmentItemModel& other) const {
    const std::shared_ptr<EquipmentItemModel> item = Item();
    return item && item->Definition && other.Definition &&
           item->Definition->CatalogItemId == other.Definition->CatalogItemId;
}

void EquipmentCardView::RefreshFromStore() {
    const std::shared_ptr<EquipmentItemModel> current = Item();
    // Taken before any rebinding, because the player's copy is a different object and the offer
    // has to be carried over to it.
    const std::shared_ptr<StoreItem> offer = current ? current->StoreOffer : nullptr;
    if (PlayerData) {
        for (const std::shared_ptr<EquipmentItemModel>& owned : PlayerData->Equipment) {
            if (!owned || !IsSameCatalogItem(*owned)) continue;
            // Rebinding is needed only when the card shows another object for the same catalog
            // item. The card owns this new handle, unlike one passed to Bind.
            if (owned != current) {
                storeBinding_ = std::make_unique<EquipmentCardData>(owned);
                SetData(storeBinding_.get());
            }
            break;
        }
    }
    if (const std::shared_ptr<EquipmentItemModel> item = Item()) item->StoreOffer = offer;
    // Drawn after the offer is in place, so that the price label can show it.
    Refresh();
}

void EquipmentCardView::OnActionClicked() {
    if (OnAction) OnAction(*this);
}

void EquipmentCardView::OnSecondClicked() {
    if (OnSelected) OnSelected(*this);
}

void SingleEquipmentCardView::Refresh() {
    // The base refresh leaves the count at 0, so 1 has to be set afterwards. For an owned item
    // OnCountChanged therefore fires twice, with 0 and then 1.
    EquipmentCardView::Refresh();
    set_Count(1);
}
