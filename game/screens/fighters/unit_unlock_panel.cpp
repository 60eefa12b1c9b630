/*
 * Drives one fighter's page from the Unit it holds: Refresh derives every visible state from
 * whether that unit is in the inventory, whether it is linked and how many unlock items are held.
 * Unlocking is a chain of two requests, after which the page waits for a single hub event before
 * it redraws with an effect. Levelling up comes back through a callback handed to the level panel.
 * The owning screen supplies the state, unlocked and select callbacks through Setup, and an unset
 * callback is skipped.
 */
#include "game/screens/fighters/unit_unlock_panel.h"

#include <string>

#include "game/backend/api_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/battle_player_entry.h"
#include "game/data/fighter_item_model.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/message_hub.h"
#include "game/screens/fighters/fighter_names.h"
#include "game/screens/fighters/unit_level_panel.h"
#include "game/services/battle_entry_record.h"
#include "game/services/fighter_preview_service.h"
#include "game/ui/animated_panel.h"
#include "game/ui/system_dialog.h"
#include "game/ui/unit_detail_view.h"
#include "game/ui/view_stack_manager.h"
#include "platform/anim/particle_system.h"
#include "platform/core/text_format.h"
#include "platform/render/material.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

void SetActive(const platform::Ref<platform::Component>& component, bool active) {
    if (component) component->gameObject().SetActive(active);
}
void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void ShowError(const std::string& error) { SystemDialog::ShowError(error); }

}  // namespace

void UnitUnlockPanel::Setup(StateCallback onState, UnitCallback onUnlocked, UnitCallback onSelect) {
    onState_ = std::move(onState);
    onUnlocked_ = std::move(onUnlocked);
    onSelect_ = std::move(onSelect);
}

// listening_ mirrors the hub registration, so calling this with nothing registered does nothing.
// The pair of object and method must match the one used in AddListener.
void UnitUnlockPanel::StopListening() {
    if (!listening_) return;
    MessageHub::RemoveListener<>(FighterNames::kUnlockShownEvent, {this, &UnitUnlockPanel::RefreshWithEffect});
    listening_ = false;
}

void UnitUnlockPanel::Awake() {
    BaseBehaviour::Awake();
    const platform::Ref<UnitUnlockPanel> self(this);
    for (const auto& [button, action] :
         {std::pair{UnlockButton, &UnitUnlockPanel::Unlock}, std::pair{DetailsButton, &UnitUnlockPanel::ShowDetails},
          std::pair{DeckButton, &UnitUnlockPanel::ShowDeck}}) {
        if (!button) continue;
        // The binding is copied to a plain variable because a lambda cannot capture a structured
        // binding before C++20.
        const auto run = action;
        // The listener id is stored beside its button so that OnDestroy can remove exactly this
        // listener.
        buttonListeners_.emplace_back(button, button->AddListener([self, run] {
            if (self) (self.get()->*run)();
        }));
    }
}

void UnitUnlockPanel::OnDestroy() {
    BaseBehaviour::OnDestroy();
    StopListening();
    for (const auto& [button, id] : buttonListeners_) {
        if (button) button->RemoveListener(id);
    }
    buttonListeners_.clear();
}

void UnitUnlockPanel::ShowGrey() {
    if (MainView && MainView->ArtImage) MainView->ArtImage->setMaterial(GreyMaterial);
    SetActive(LockedObject, true);
}

void UnitUnlockPanel::Refresh() {
    // Any refresh ends the wait for the unlock-shown event, which makes that listener fire at most
    // once per unlock.
    StopListening();
    for (const auto& view : {MainView, SecondView}) {
        if (view) view->SetUnit(Unit);
    }
    const bool owned = Unit && Unit->get_InventoryInstance() != nullptr;
    const bool linked = Unit && Unit->get_IsLinked();
    SetActive(OwnedUnlinkedObject1, owned && !linked);
    SetActive(OwnedUnlinkedObject2, owned && !linked);
    // Exact opposite of the pair above, so one pair is on at any time: an owned, linked fighter
    // and one not owned both show this pair.
    SetActive(LinkedOrPreviewObject1, !owned || linked);
    SetActive(LinkedOrPreviewObject2, !owned || linked);

    // All item markers and the grey material are reset first; the branches below only have to
    // switch on what applies, and nothing stays over from the previous fighter.
    SetActive(LockedObject, false);
    SetActive(ReadyObject, false);
    SetActive(CountObject, false);
    SetActive(ProgressObject, false);
    if (MainView && MainView->ArtImage) MainView->ArtImage->setMaterial(nullptr);

    FighterItem = nullptr;
    if (const UserDataStore* data = ApiService::Instance().get_UserData(); data && Unit) {
        const int fighterId = Unit->get_FighterId();
        // The item is matched by the fighter its unlock requirement names; items without a
        // requirement are passed over.
        FighterItem = data->FighterItems.Find([fighterId](const std::shared_ptr<FighterItemModel>& item) {
            const auto& unlock = item ? item->get_UnlockRequirement() : nullptr;
            return unlock && unlock->FighterId == fighterId;
        });
    }
    if (FighterItem) {
        const int held = FighterItem->GetAmount();
        const int required = FighterItem->get_UnlockRequirement()->RequiredCount;
        if (owned) {
            // For an owned fighter the items are a plain surplus count, with no requirement shown;
            // at zero held all markers stay off.
            if (held > 0) {
                SetActive(ReadyObject, true);
                SetActive(CountObject, true);
                if (ProgressText) ProgressText->setText(std::to_string(held));
            }
        } else {
            const bool ready = held >= required;
            SetActive(ProgressObject, !ready);
            SetActive(CountObject, true);
            SetActive(ReadyObject, ready);
            // The held number is capped at the requirement. With 20 required, 12 held gives the
            // pair 12 and 20, while 35 held gives 20 and 20.
            if (ProgressText)
                ProgressText->setText(platform::Format(FighterNames::kItemProgressFormat,
                                                       {ready ? required : held, required}));
        }
    }

    if (LevelPanel) LevelPanel->gameObject().SetActive(owned);
    if (owned) {
        const platform::Ref<UnitUnlockPanel> self(this);
        // The level panel calls back into OnLevelUp, which refreshes this page and so hands the
        // unit to the panel again.
        if (LevelPanel) LevelPanel->SetUnit(Unit, [self] {
                if (self) self->OnLevelUp();
            });
    } else {
        // Also covers a fighter with no matching unlock item: ReadyObject was switched off above,
        // so the progress marker comes on.
        SetActive(ProgressObject, !(ReadyObject && ReadyObject->activeInHierarchy()));
        // Must follow the material reset above, which would otherwise take the grey look off
        // again.
        ShowGrey();
    }
    if (CardCountText)
        CardCountText->setText(platform::Format(FighterNames::kCardCountFormat,
                                                {static_cast<int>(Unit ? Unit->get_CardPool().size() : 0)}));
}

void UnitUnlockPanel::Unlock() {
    if (!Unit || !FighterItem) return;
    // The id is taken now because Unit may point to another fighter by the time the reply arrives.
    const int fighterId = Unit->get_FighterId();
    const platform::Ref<UnitUnlockPanel> self(this);
    ApiService::Instance().UnlockFighter(
        FighterItem->get_ItemId(),
        [self, fighterId] {
            if (!self) return;
            ApiService& api = ApiService::Instance();
            std::shared_ptr<OwnedUnitModel> owned;
            if (const UserDataStore* data = api.get_UserData()) {
                // The unit held by the page is the one from before the unlock, so the owned one is
                // looked up afresh, and it must have an inventory instance.
                owned = data->Units.Find([fighterId](const std::shared_ptr<OwnedUnitModel>& unit) {
                    return unit && unit->get_FighterId() == fighterId && unit->get_InventoryInstance();
                });
            }
            if (!owned) {
                SystemDialog::ShowError(FighterNames::kUnlockedFighterMissing);
                return;
            }
            api.ActivateUnitItem(
                owned,
                [self](const std::shared_ptr<OwnedUnitModel>& prepared) {
                    if (!self) return;
                    self->Unit = prepared;
                    if (self->onUnlocked_) self->onUnlocked_(prepared);
                    MessageHub::Broadcast<std::string>(FighterNames::kFighterUnlockedEvent, std::string());
                    // Drops an earlier registration, so two unlocks in a row cannot register the
                    // listener twice. It is added after the callback and the broadcast, since a
                    // Refresh run from either would remove it.
                    self->StopListening();
                    MessageHub::AddListener<>(FighterNames::kUnlockShownEvent,
                                              {self.get(), &UnitUnlockPanel::RefreshWithEffect});
                    self->listening_ = true;
                },
                ShowError, false, 1);
        },
        ShowError);
}

void UnitUnlockPanel::OpenShop() {
    if (const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance())
        stack->Show(FighterNames::kShopView, true, nullptr);
}

void UnitUnlockPanel::ShowDetails() {
    if (onState_) onState_(kDetailState);
}

void UnitUnlockPanel::ShowDeck() {
    const FighterPreviewService* preview = FighterPreviewService::get_Instance();
    const std::shared_ptr<BattleEntryRecord>& current = preview ? preview->Current() : nullptr;
    const OwnedUnitModel* shown = current && current->Entry ? current->Entry->get_Unit().get() : nullptr;
    // Compared by fighter id, not by object, so another model of the same fighter also counts as
    // already shown and is not selected again. The deck state is entered either way.
    const bool alreadyShown = shown && Unit && shown->get_FighterId() == Unit->get_FighterId();
    if (!alreadyShown && onSelect_) onSelect_(Unit);
    if (onState_) onState_(kDeckState);
}

void UnitUnlockPanel::RefreshWithEffect() {
    Refresh();
    if (RefreshEffect) RefreshEffect->Play();
}

void UnitUnlockPanel::OnLevelUp() {
    // The bonus table is rebuilt before the refresh, so that views reading it show the values of
    // the new level.
    if (Unit) Unit->get_BonusTable().Rebuild(Unit->HeldMasteries());
    if (LevelUpEffect) LevelUpEffect->Play();
    Refresh();
}

// The page redraws only when its own tab is chosen. On other tabs its canvas group stops taking
// input, and the panel animation gets the opposite flag.
void UnitUnlockPanel::SetTab(int tab) {
    const bool own = tab == OwnTab;
    if (own) Refresh();
    if (Group) {
        Group->interactable = own;
        Group->blocksRaycasts = own;
    }
    if (Panel) Panel->Play(!own);
}
