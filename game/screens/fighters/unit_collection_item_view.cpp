/*
 * Draws one collection entry on top of the inherited fighter widget. OnDataChanged takes the entry
 * from the bound data, hands its unit to the widget and calls RefreshEntry, which looks up the
 * player's item again and then chooses what to show from three facts: owned, item held, linked.
 * The ownership flag set there also feeds the heal effect, which RefreshStatus checks again on
 * each tick so that it follows the fighter's health between full redraws.
 */
#include "game/screens/fighters/unit_collection_item_view.h"

#include "game/backend/api_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/fighter_item_model.h"
#include "game/data/owned_unit_model.h"
#include "game/data/resource_cache.h"
#include "game/framework/debug_log.h"
#include "game/screens/fighters/fighter_names.h"
#include "game/screens/fighters/unit_collection_entry.h"
#include "game/ui/digit_number_view.h"
#include "game/ui/gauge_bar.h"
#include "platform/anim/particle_system.h"
#include "platform/core/game_object.h"
#include "platform/core/text_format.h"
#include "platform/render/material.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

template <class T>
void Show(const platform::Ref<T>& component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

// Skips null components and those that are not graphics, so callers can pass a mixed list of parts
// unchecked.
void Grey(platform::Component* component, const platform::Ref<platform::Material>& material) {
    if (auto* graphic = dynamic_cast<platform::Graphic*>(component)) graphic->setMaterial(material);
}

}  // namespace

void UnitCollectionItemView::OnDataChanged() {
    // The fighter widget rebinds the data to its own fighter record: the entry is taken first.
    entry_ = Data().as<UnitCollectionEntry>();
    UnitDetailView::OnDataChanged();
    if (!entry_) {
        DebugLog::LogError(FighterNames::kNotACollectionEntry);
        return;
    }
    SetUnit(entry_->Unit);
    // Previews have a unit too, so a unit alone does not mean ownership; the data it carries does.
    owned_ = entry_->Unit && entry_->Unit->get_Data() != nullptr;
    RefreshEntry();
}

void UnitCollectionItemView::RefreshEntry() {
    if (!entry_) return;
    RefreshAll();
    const std::shared_ptr<OwnedUnitModel>& unit = entry_->Unit;
    owned_ = unit && unit->get_Data() != nullptr;
    // Takes the store's current item for this fighter, so a redraw without a list rebuild picks up
    // changed holdings. Without a store or a unit the entry keeps the item it had.
    if (const UserDataStore* store = ApiService::Instance().get_UserData(); store && unit) {
        const int fighterId = unit->get_FighterId();
        entry_->FighterItem = store->FighterItems.Find([fighterId](const std::shared_ptr<FighterItemModel>& item) {
            return item && item->get_Fighter() && item->get_Fighter()->get_FighterId() == fighterId;
        });
    }
    if (ReadyObject) ReadyObject->SetActive(false);
    if (HealEffect) HealEffect->Stop(false);

    const std::shared_ptr<FighterItemModel>& item = entry_->FighterItem;
    const bool hasItem = item != nullptr;
    const bool linked = unit && unit->get_IsLinked();
    if (hasItem) {
        const int amount = item->GetAmount();
        const int required = item->get_UnlockRequirement() ? item->get_UnlockRequirement()->RequiredCount : 0;
        if (!owned_) {
            const bool ready = amount >= required;
            // The shown amount stops at the requirement: 12 held of 10 required is written as 10
            // and 10, 4 held as 4 and 10.
            if (ProgressText)
                ProgressText->setText(
                    platform::Format(FighterNames::kItemProgressFormat, {ready ? required : amount, required}));
            if (ready && ReadyObject) ReadyObject->SetActive(true);
        } else if (amount > 0) {
            Show(ItemCountObject, true);
            if (ProgressText) ProgressText->setText(std::to_string(amount));
        }
    }
    // These lines have the last word over the item branch above: a linked fighter gets the locked
    // marker and no item count, even when it is owned and items are held.
    Show(LockedMarker, (!hasItem && !owned_) || linked);
    Show(ItemCountObject, hasItem && !linked);
    Show(OwnedItemObject, hasItem && owned_);
    Show(PreviewObject, hasItem && !owned_);
    Show(PowerText, owned_);
    Show(HpGauge, owned_);
    Show(LinkSlotText, linked);
    // The same condition as the locked marker's, so the slot icon is refreshed just when that
    // marker shows.
    if (linked || (!hasItem && !owned_)) RefreshLinkSlotIcon();
    // Slots count from 0 and are shown from 1, so slot 0 reads as 1.
    if (linked && LinkSlotText)
        LinkSlotText->setText(platform::Format(FighterNames::kLinkSlotFormat, {unit->get_LinkSlot() + 1}));
    if (HealEffect) {
        if (WantsHealEffect())
            HealEffect->Play(true);
        else
            HealEffect->Stop(true);
    }
    ApplyOwnedLook(owned_, hasItem);
}

void UnitCollectionItemView::RefreshLinkSlotIcon() {
    const int slot = entry_ && entry_->Unit ? entry_->Unit->get_LinkSlot() : -1;
    // Slots 0 to 2 use sprites 1 to 3. Sprite 0 stands for no unit and for a slot outside that
    // range, so -1 and 5 both give index 0.
    const int index = slot >= 0 && slot <= 2 ? slot + 1 : 0;
    if (LinkSlotIcon) LinkSlotIcon->setSprite(ResourceCache::GetSprite(FighterNames::kLinkSlotSprites[index]));
}

void UnitCollectionItemView::ApplyOwnedLook(bool owned, bool hasItem) {
    const platform::Ref<platform::Material> none;
    // The count and preview parts keep their normal look once the fighter is owned or an item is
    // held; the other parts go grey by ownership alone.
    const platform::Ref<platform::Material>& itemLook = !owned && !hasItem ? GreyMaterial : none;
    Grey(ItemCountObject.get(), itemLook);
    Grey(PreviewObject.get(), itemLook);
    const platform::Ref<platform::Material>& look = owned ? none : GreyMaterial;
    for (platform::Component* part :
         {static_cast<platform::Component*>(ClassIconImage.get()), LockedMarker.get(),
          static_cast<platform::Component*>(PortraitImage.get()), TimerMarkerA.get(), TimerMarkerB.get(),
          static_cast<platform::Component*>(ClassBadgeImage.get()), static_cast<platform::Component*>(RarityImage.get()),
          static_cast<platform::Component*>(RarityFrameImage.get()), static_cast<platform::Component*>(RarityPip1.get()),
          static_cast<platform::Component*>(RarityPip2.get()), static_cast<platform::Component*>(RarityPip3.get()),
          static_cast<platform::Component*>(RarityPip4.get())})
        Grey(part, look);
    if (HpGauge && HpGauge->Fill) HpGauge->Fill->setMaterial(look);
    if (RarityStars) {
        for (const platform::Ref<platform::Graphic>& graphic :
             RarityStars->gameObject().GetComponentsInChildren<platform::Graphic>(true))
            graphic->setMaterial(look);
    }
}

bool UnitCollectionItemView::WantsHealEffect() const {
    const OwnedUnitModel* unit = entry_ ? entry_->Unit.get() : nullptr;
    // The ownership flag dates from the last RefreshEntry, while health, link and knockout are
    // read from the unit at each call.
    return owned_ && unit && unit->get_CanFight() && !unit->get_IsFullHealth() && !unit->get_IsLinked() &&
           !unit->get_IsKnockedOut();
}

void UnitCollectionItemView::UpdateHealEffect() {
    if (!HealEffect) return;
    if (WantsHealEffect()) {
        // This runs on each tick, so a playing effect is left alone instead of being restarted,
        // and a stopped one is not stopped again.
        if (!HealEffect->isPlaying()) HealEffect->Play(true);
    } else if (!HealEffect->isStopped()) {
        HealEffect->Stop(true);
    }
}

void UnitCollectionItemView::RefreshStatus() {
    RefreshKnockoutState();
    UpdateHealEffect();
}
