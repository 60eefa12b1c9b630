/*
 * Runs the team dialog: picking a fighter, previewing heals, and using or buying items. Setup
 * rebuilds the fighter list, whose completion callback calls Reselect to settle the selection and
 * fill the item lists. A use tap passes a category check and Send, and the answer leads to
 * ApplyUsedItem or ApplyBoost; a buy tap passes BuyItem, a confirmation dialog and PurchaseItem.
 * Successful uses and purchases end in Refresh and RefreshTeamViews, which re-read the shared
 * source_ and redraw from the fighters' models. Deferred callbacks test a reference to the dialog
 * first, since it may be gone by then.
 */
#include "game/screens/match/team_list_screen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "game/backend/api_service.h"
#include "game/backend/inventory_backend.h"
#include "game/backend/services/main_data_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/wallet.h"
#include "game/debug/visual/particle_effect_spawner.h"
#include "game/framework/debug_log.h"
#include "game/framework/game_object_util.h"
#include "game/framework/service_locator.h"
#include "game/screens/match/match_names.h"
#include "game/services/sound_manager.h"
#include "game/ui/four_state_button_view.h"
#include "game/ui/gauge_bar.h"
#include "game/ui/store/filtered_list_page.h"
#include "game/ui/store/purchase_confirm_dialog.h"
#include "game/ui/system_dialog.h"
#include "game/ui/view_stack_manager.h"
#include "platform/anim/animation.h"

namespace {

// A card without an item or definition counts as Accessory, a category that TryUseItem ignores, so
// tapping such a card sends nothing.
EquipmentCategory CategoryOf(const EquipmentCardView& card) {
    const std::shared_ptr<EquipmentItemModel> item = card.Item();
    return item && item->Definition ? item->Definition->Category : EquipmentCategory::Accessory;
}

int ValueOf(const EquipmentCardView& card) {
    const std::shared_ptr<EquipmentItemModel> item = card.Item();
    return item && item->Definition ? item->Definition->Value : 0;
}

// A knocked-out fighter is excluded whatever its Hp: it needs a Chest item, which revives before
// it heals.
bool CanBeHealed(const OwnedUnitModel& unit) { return !unit.get_IsKnockedOut() && unit.get_Hp() < unit.get_MaxHp(); }

void Heal(OwnedUnitModel& unit, int value, int count) {
    // The addition is done in 64 bits and capped before narrowing: 80 Hp of 100 with a heal of 50
    // gives 130, stored as 100.
    const std::int64_t healed =
        static_cast<std::int64_t>(unit.get_Hp()) + TeamListScreen::HealAmount(unit, value, count);
    unit.set_Hp(static_cast<int>(std::min<std::int64_t>(unit.get_MaxHp(), healed)));
}

// The offer's price in that currency; 0 when the offer has none in it.
std::uint32_t PriceOf(const StoreItem& offer, const std::string& code) {
    const auto& prices = offer.get_Prices().get_Prices();
    const auto it = prices.find(code);
    return it == prices.end() ? 0u : it->second;
}

}  // namespace

// Truncation comes before the multiplication: if the bonus table turns 50 into 52.5, three items
// heal 52 * 3 = 156, not 157. PreviewItem and Heal both use this method, so the gauge preview and
// the applied heal follow the same rounding.
int TeamListScreen::HealAmount(OwnedUnitModel& unit, int value, int count) {
    const std::array<int, 1> stats{MatchNames::kHealStat};
    const float healed = unit.get_BonusTable().Apply(stats, static_cast<float>(value)).first;
    return static_cast<int>(std::trunc(healed)) * count;
}

// Services set beforehand are kept; the locator fills in just the missing ones. The wired flags
// stop a second call from adding the close and fight listeners again.
void TeamListScreen::Start() {
    DialogBase::Start();
    if (!Inventory) Inventory = ServiceLocator::Find<InventoryBackend>();
    if (!Account) Account = ServiceLocator::Find<AccountBackend>();
    if (CloseButton && !closeWired_) {
        const platform::Ref<TeamListScreen> self(this);
        closeListener_ = CloseButton->AddListener([self] {
            if (self) self->OnCloseClicked();
        });
        closeWired_ = true;
    }
    if (FightButton && !fightWired_) {
        const platform::Ref<TeamListScreen> self(this);
        fightListener_ = FightButton->AddListener([self] {
            if (self) self->OnFightClicked();
        });
        fightWired_ = true;
    }
    // The listener list doubles as the wired flag for the tabs. If no tab button is set it stays
    // empty, and running the loop again adds nothing.
    if (tabListeners_.empty()) {
        const platform::Ref<TeamListScreen> self(this);
        const std::array<std::pair<platform::Ref<platform::Button>*, int>, 3> tabs{
            {{&FirstTabButton, 1}, {&SecondTabButton, 2}, {&ThirdTabButton, 3}}};
        for (const auto& [button, tab] : tabs) {
            if (!*button) continue;
            // A plain copy, because a structured binding cannot be captured by a lambda before
            // C++20.
            const int shown = tab;
            tabListeners_.emplace_back(*button, (*button)->AddListener([self, shown] {
                if (self) self->ShowTab(shown);
            }));
        }
    }
    ShowFirstTab();
}

// An empty action hides the fight button, so the same call serves to set and to withdraw the
// action.
void TeamListScreen::SetFightAction(std::function<void()> action) {
    fightAction_ = std::move(action);
    if (FightButton) FightButton->gameObject().SetActive(fightAction_ != nullptr);
}

void TeamListScreen::OnFightClicked() {
    // The action is copied first so that it stays callable whatever Close does to this dialog and
    // its members.
    const std::function<void()> action = fightAction_;
    if (!action) return;
    Close();
    action();
}

// Undoes the wiring of Start and Setup. The flags matter because a listener id is meaningful only
// after its AddListener call.
void TeamListScreen::OnDestroy() {
    DialogBase::OnDestroy();
    if (TeamList && hooked_)
        TeamList->ItemEvent.Remove(Delegate<UnitDetailView&>(this, &TeamListScreen::OnTeamItemClicked));
    if (CloseButton && closeWired_) CloseButton->RemoveListener(closeListener_);
    if (FightButton && fightWired_) FightButton->RemoveListener(fightListener_);
    for (const auto& [button, id] : tabListeners_)
        if (button) button->RemoveListener(id);
    tabListeners_.clear();
}

// Takes over a new team. The selection is saved before the list is rebuilt and restored by
// Reselect in the completion callback, because the old item views do not survive the rebuild. The
// leader argument is not used.
void TeamListScreen::Setup(const std::shared_ptr<OwnedUnitModel>& /*leader*/, UnitListView* unitList,
                           const Members& units) {
    UserData = ApiService::Instance().get_UserData();
    if (TeamList) {
        // hooked_ is still false on the first call, so the list's own Setup runs once, before it
        // receives any items.
        if (!hooked_) TeamList->Setup();
        const Delegate<UnitDetailView&> handler(this, &TeamListScreen::OnTeamItemClicked);
        // Removing the handler before adding it keeps one subscription however often Setup runs;
        // otherwise one click would be handled several times.
        TeamList->ItemEvent.Remove(handler);
        TeamList->ItemEvent.Add(handler);
        hooked_ = true;
        // The rebuild replaces the item views: the selection is remembered by fighter.
        hadSelection_ = static_cast<bool>(selectedView_);
        selectedUnit_ = hadSelection_ ? selectedView_->get_UnitModel() : nullptr;
        // The previous data stay alive until the new items replaced the ones bound to them.
        auto previous = std::make_shared<std::vector<std::unique_ptr<UnitItemData>>>(std::move(teamData_));
        teamData_.clear();
        UIListViewBase::DataList data;
        for (const std::shared_ptr<OwnedUnitModel>& unit : units) {
            // The list receives raw pointers to these objects. Holding them by unique_ptr keeps
            // their addresses fixed while teamData_ grows, and teamData_ has to keep them as long
            // as the items are bound.
            teamData_.push_back(std::make_unique<UnitItemData>(unit));
            data.emplace_back(teamData_.back().get());
        }
        const platform::Ref<TeamListScreen> self(this);
        // The callback owns the old data through previous and frees it even if the dialog is gone;
        // just the reselection needs the dialog.
        TeamList->SetItems(data, nullptr, 0, true, [self, previous] {
            previous->clear();
            if (self) self->Reselect();
        });
    }
    UnitList = platform::Ref<UnitListView>(unitList);
    if (PowerView) PowerView->SetFighters(units);
}

// Chooses the item to select after a rebuild. With an earlier selection it looks for the same
// fighter and selects nothing if that fighter left the team; without one it takes the first item.
void TeamListScreen::Reselect() {
    platform::Ref<UnitDetailView> found;
    if (TeamList) {
        const std::vector<platform::Ref<UnitDetailView>> items = TeamList->Items();
        if (hadSelection_ || selectedView_) {
            // Fighters are matched by model pointer, not by id, so the selection survives only if
            // the new team holds the same model objects.
            const std::shared_ptr<OwnedUnitModel> unit = hadSelection_ ? selectedUnit_ : selectedView_->get_UnitModel();
            for (const platform::Ref<UnitDetailView>& item : items)
                if (item && unit && item->get_UnitModel() == unit) {
                    found = item;
                    break;
                }
        } else if (!items.empty()) {
            found = items.front();
        }
    }
    // The remembered selection is used up here; a later call without a Setup in between goes by
    // selectedView_.
    hadSelection_ = false;
    if (found) found->OnClick();
    const bool unchanged = found.get() == selectedView_.get();
    // Does nothing if the click has already made this item the selected one, so the two steps do
    // not refresh twice.
    SetSelected(found);
    if (unchanged && !found) Refresh();  // nothing to select: still a refresh
    RefreshTeamViews();
    RefreshItemLists();
}

void TeamListScreen::OnTeamItemClicked(UnitDetailView& item) {
    // The preview has to be cleared before the selection moves, since selectedView_ is the way to
    // the old fighter's gauge.
    if (selectedView_ && selectedView_->HpGauge) selectedView_->HpGauge->SetPreview(0.0f);
    SetSelected(platform::Ref<UnitDetailView>(&item));
}

void TeamListScreen::SetSelected(const platform::Ref<UnitDetailView>& view) {
    // Selecting the current item again stops here. This also keeps the open tab, because Refresh
    // goes back to the first one.
    if (view.get() == selectedView_.get()) return;
    selectedView_ = view;
    Refresh();
}

// The pair is use first, buy second, and both have the same type. SetCallbacks and the category
// lists' Setup take buy first, while StoreList's SetItems takes use first, so check the order at
// each call.
std::pair<EquipmentCardView::ViewCallback, EquipmentCardView::ViewCallback> TeamListScreen::CardActions() {
    const platform::Ref<TeamListScreen> self(this);
    return {[self](EquipmentCardView& card) {
                if (self) self->UseItem(card);
            },
            [self](EquipmentCardView& card) {
                if (self) self->BuyItem(card);
            }};
}

bool TeamListScreen::AnyKnockedOut() const {
    if (!TeamList) return false;
    for (const platform::Ref<UnitDetailView>& item : TeamList->Items())
        if (item && item->get_UnitModel() && item->get_UnitModel()->get_IsKnockedOut()) return true;
    return false;
}

// Updates source_ and the callbacks but does not choose the lists' items again; RefreshItemLists
// does that.
void TeamListScreen::Refresh() {
    // The cards rebind to the player's current items and limit (a use or purchase replaced them).
    RefreshSource();
    const auto [use, buy] = CardActions();
    if (StoreList) StoreList->SetCallbacks(buy, use);
    if (OwnedItemList) OwnedItemList->SetCallbacks(buy, use);
    if (ReviveItemList) ReviveItemList->SetCallbacks(buy, use);
    if (KnockedOutNotice) GameObjectUtil::SetActiveIfChanged(KnockedOutNotice->gameObject(), AnyKnockedOut());
    ShowFirstTab();
}

// Redraws the fighters in this dialog and in the opener's unit list from their models, so it must
// follow a change to Hp or knock-out state. It does not touch the selection.
void TeamListScreen::RefreshTeamViews() {
    if (!TeamList) return;
    for (const platform::Ref<UnitDetailView>& item : TeamList->Items()) {
        if (!item) continue;
        const std::shared_ptr<OwnedUnitModel> unit = item->get_UnitModel();
        item->SetUnit(unit);
        // The overlay marks entries that cannot take a heal: full health, or no fighter at all.
        item->SetOverlayVisible(!unit || unit->get_IsFullHealth());
    }
    if (!UnitList) return;
    // Cells and Items are matched by index, and there may be fewer cells than items. The entry's
    // own state is therefore updated outside the cell test.
    for (std::size_t i = 0; i < UnitList->Items.size(); ++i) {
        UnitListView::Entry& entry = UnitList->Items[i];
        if (i < UnitList->Cells.size() && UnitList->Cells[i]) {
            UnitList->Cells[i]->SetUnit(entry.Unit);
            UnitList->Cells[i]->OnDataChanged();
            UnitList->Cells[i]->Clickable = entry.Unit && entry.Unit->get_CanFight();
        }
        entry.Selectable = entry.Unit && entry.Unit->get_CanFight();
        ++entry.Refreshes;
    }
}

void TeamListScreen::ShowTab(int tab) {
    const std::array<platform::Ref<AnimatedPanel>*, 3> panels{&TabPanel1, &TabPanel2, &TabPanel3};
    // Panel indexes start at 0 and tabs at 1. For tab 2 the panels receive true, false, true:
    // false goes to the chosen one.
    for (std::size_t i = 0; i < panels.size(); ++i)
        if (*panels[i]) (*panels[i])->Play(static_cast<int>(i) + 1 != tab);
}

std::shared_ptr<OwnedUnitModel> TeamListScreen::SelectedUnit() const {
    return selectedView_ ? selectedView_->get_UnitModel() : nullptr;
}

// source_ is refilled in place because the lists were given a reference to it. Without user data
// it is left empty.
void TeamListScreen::RefreshSource() {
    source_ = EquipmentCardSource{};
    if (!UserData) return;
    // Each pointer addresses one offer but shares ownership of the whole collection, so an offer
    // held by a card or a purchase stays valid even if the user data later switches to another
    // collection.
    if (UserData->StoreItems)
        for (StoreItem& offer : *UserData->StoreItems)
            source_.StoreItems.push_back(std::shared_ptr<StoreItem>(UserData->StoreItems, &offer));
    source_.Equipment = UserData->Equipment;
    source_.Inventory = UserData->Inventory.get_Value();
}

// Fills the three lists from one source: store offers, owned Accessory and Currency items, and
// Chest items for revival.
void TeamListScreen::RefreshItemLists() {
    RefreshSource();
    const auto [use, buy] = CardActions();
    const platform::Ref<TeamListScreen> self(this);
    const EquipmentCardView::CountCallback preview = [self](int count, int value) {
        if (self) self->PreviewItem(count, value);
    };
    if (StoreList) StoreList->SetItems(source_, use, buy, preview);
    if (OwnedItemList)
        OwnedItemList->Setup(source_, buy, use, preview, {EquipmentCategory::Accessory, EquipmentCategory::Currency});
    if (ReviveItemList) ReviveItemList->Setup(source_, buy, use, preview, {EquipmentCategory::Chest});
}

// Shows the heal on the selected gauge without changing the fighter. The count comes first here
// but last in HealAmount; both are int, so the compiler would not notice a swap.
void TeamListScreen::PreviewItem(int count, int value) {
    if (!selectedView_) return;
    const std::shared_ptr<OwnedUnitModel> unit = selectedView_->get_UnitModel();
    if (selectedView_->HpGauge)
        selectedView_->HpGauge->SetPreview(unit ? static_cast<float>(HealAmount(*unit, value, count)) : 0.0f);
}

// Currency items are the boosts and skip the health checks; the other categories go through
// TryUseItem.
void TeamListScreen::UseItem(EquipmentCardView& card) {
    if (CategoryOf(card) == EquipmentCategory::Currency)
        UseBoostItem(card);
    else
        TryUseItem(card);
}

void TeamListScreen::TryUseItem(EquipmentCardView& card) {
    const std::shared_ptr<OwnedUnitModel> unit = SelectedUnit();
    // A refusal redraws as well as logs, so the cards and fighters show the current state again.
    const auto refuse = [this](const char* message) {
        Refresh();
        RefreshTeamViews();
        DebugLog::Log(message);
    };
    switch (CategoryOf(card)) {
        case EquipmentCategory::Weapon:
            if (unit && CanBeHealed(*unit)) return SendUseItem(card);
            return refuse(MatchNames::kHealRefused);
        case EquipmentCategory::Chest:
            if (unit && unit->get_IsKnockedOut()) return SendUseItem(card);
            return refuse(MatchNames::kReviveRefused);
        case EquipmentCategory::Armor:
            // One fighter that can be healed is enough, and the return inside the loop sends a
            // single request for the whole team.
            if (TeamList)
                for (const platform::Ref<UnitDetailView>& item : TeamList->Items())
                    if (item && item->get_UnitModel() && CanBeHealed(*item->get_UnitModel()))
                        return SendUseItem(card);
            return refuse(MatchNames::kTeamHealRefused);
        default:
            return;
    }
}

void TeamListScreen::SendUseItem(EquipmentCardView& card) { Send(card, false); }

void TeamListScreen::UseBoostItem(EquipmentCardView& card) { Send(card, true); }

// A selected fighter is required even for a team heal, because the request names a fighter by
// instance id and link slot. The answer is applied only while both the dialog and the card still
// exist.
void TeamListScreen::Send(EquipmentCardView& card, bool boost) {
    const std::shared_ptr<OwnedUnitModel> unit = SelectedUnit();
    if (!unit || !Inventory) {
        DebugLog::Log(MatchNames::kNoSelection);
        return;
    }
    const std::shared_ptr<EquipmentItemModel> item = card.Item();
    const platform::Ref<TeamListScreen> self(this);
    const platform::Ref<EquipmentCardView> used(&card);
    Inventory->UseItemOnFighter(
        Account ? Account->GetCurrentAccount() : std::string(), unit->get_InstanceId(), unit->get_LinkSlot(),
        card.get_Count(), item ? item->Data : nullptr,
        [self, used, boost](const ConsumeResult& response) {
            if (!self || !used) return;
            if (boost)
                self->ApplyBoost(response.timeStamp, *used);
            else
                self->ApplyUsedItem(*used);
        },
        [](const ApiError& error) { SystemDialog::ShowError(error.get_Message()); },
        [](const ApiError& error, std::function<void()> retry) {
            SystemDialog::ShowServerError(error.get_Message(), std::move(retry));
            return true;
        });
}

void TeamListScreen::ApplyUsedItem(EquipmentCardView& card) {
    // Value and count are read up front, before the refreshes at the end can rebind the card.
    const int value = ValueOf(card);
    const int count = card.get_Count();
    const std::shared_ptr<OwnedUnitModel> unit = SelectedUnit();
    switch (CategoryOf(card)) {
        // Mirrors the server's use on the local models. A team heal covers the fighters still
        // standing; those at full health stay unchanged because Heal caps at the maximum.
        case EquipmentCategory::Armor:
            if (TeamList)
                for (const platform::Ref<UnitDetailView>& item : TeamList->Items())
                    if (item && item->get_UnitModel() && !item->get_UnitModel()->get_IsKnockedOut())
                        Heal(*item->get_UnitModel(), value, count);
            break;
        case EquipmentCategory::Weapon:
            if (!unit) break;
            Heal(*unit, value, count);
            if (selectedView_) {
                // The punch goes to the portrait if there is one, else to the whole item. The
                // particle effect on the gauge is optional.
                PlayPunch(selectedView_->ArtImage ? selectedView_->ArtImage->gameObject() : selectedView_->gameObject());
                if (selectedView_->HpGauge) {
                    if (const auto effect = selectedView_->HpGauge->gameObject().GetComponent<ParticleEffectSpawner>())
                        effect->Play();
                }
            }
            break;
        case EquipmentCategory::Chest:
            if (!unit) break;
            // A revived fighter gets its Hp from the item: starting from 0 with a heal of 40, it
            // comes back with 40, or its maximum if lower.
            unit->set_IsKnockedOut(false);
            Heal(*unit, value, count);
            break;
        default:
            break;
    }
    PlayUseCue();
    // Precedes Refresh, which copies the equipment and inventory from the user data into source_.
    ApiService::Instance().RefreshEquipment();
    Refresh();
    RefreshTeamViews();
}

void TeamListScreen::ApplyBoost(std::int64_t timeStamp, EquipmentCardView& card) {
    if (selectedView_ && selectedView_->get_UnitModel() && UserData) {
        const std::shared_ptr<EquipmentItemModel> item = card.Item();
        // A failing boost is logged here instead of leaving the method, so the equipment and views
        // are still refreshed.
        try {
            if (item && item->Definition)
                UserData->ApplyBoosts(*selectedView_->get_UnitModel(), item->Definition->CatalogItemId, timeStamp);
        } catch (const std::exception& error) {
            DebugLog::LogError(error.what());
        }
    }
    ApiService::Instance().RefreshEquipment();
    Refresh();
    RefreshTeamViews();
}

void TeamListScreen::PlayPunch(platform::GameObject& object) {
    platform::Ref<platform::Animation> animation = object.GetComponent<platform::Animation>();
    // The component stays on the object, so later punches reuse it.
    if (!animation) animation = object.AddComponent<platform::Animation>();
    platform::AnimationCurve curve;
    // The value rises from 1.0 to 1.2 at 0.33 s and is back at 1.0 at 0.75 s. Ending where it
    // began lets the clip play once without leaving the object enlarged.
    curve.AddKey(0.0f, 1.0f);
    curve.AddKey(0.33f, 1.2f);
    curve.AddKey(0.75f, 1.0f);
    auto clip = std::make_shared<platform::AnimationClip>(MatchNames::kPunchClip);
    clip->setLegacy(true);
    for (const char* property : MatchNames::kPunchProperties) clip->SetCurve("", "Transform", property, curve);
    clip->setWrapMode(platform::WrapMode::Once);
    animation->AddClip(clip, clip->name());
    animation->Play(clip->name());
}

void TeamListScreen::PlayUseCue() {
    if (const platform::Ref<SoundManager> sound = SoundManager::get_Instance()) sound->PlayCue(MatchNames::kUseCue);
}

// Checks the balance first: too little leads to the store, enough leads to the confirmation
// dialog. Nothing is bought until that dialog calls back into PurchaseItem.
void TeamListScreen::BuyItem(EquipmentCardView& card) {
    const std::shared_ptr<EquipmentItemModel> item = card.Item();
    const std::shared_ptr<StoreItem> offer = item ? item->StoreOffer : nullptr;
    if (!offer) {
        DebugLog::LogError(MatchNames::kNoOffer, item && item->Definition ? item->Definition->Name : std::string());
        return;
    }
    const MainDataService* data = ServiceLocator::Find<MainDataService>();
    // The balance in the offer's currency; 0 while the server never sent one.
    std::int32_t held = 0;
    if (data && data->get_Wallet()) data->get_Wallet()->get_Balances().TryGetValue(MatchNames::kPremiumCurrency, held);
    // Both amounts are widened to 64 bits because one is signed and the other unsigned. Compared
    // in 32 bits, a balance of -1 would count as 4294967295.
    const std::int64_t balance = held;
    const std::int64_t price = PriceOf(*offer, MatchNames::kPremiumCurrency);
    const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance();
    // An exact match is enough: 100 held for a price of 100 goes on to the purchase, 99 asks
    // whether to open the store.
    if (balance < price) {
        const platform::Ref<TeamListScreen> self(this);
        SystemDialog::ShowConfirm(
            MatchNames::kStoreTitle, MatchNames::kStoreMessage, MatchNames::kYesLabel, MatchNames::kNoLabel,
            [self](bool yes) {
                if (!yes) return;
                FilteredListPage::ShowStore(MatchNames::kStoreView, MatchNames::kStoreHeaderState);
                if (self) self->Close();
            });
        return;
    }
    if (!stack) return;
    const platform::Ref<TeamListScreen> self(this);
    const platform::Ref<EquipmentCardView> bought(&card);
    // The captured offer keeps itself alive until the dialog has opened, independently of the
    // card.
    stack->Open(MatchNames::kPurchaseDialog, [self, bought, offer](DialogBase* dialog) {
        if (!dialog) return;
        const platform::Ref<PurchaseConfirmDialog> purchase = dialog->gameObject().GetComponent<PurchaseConfirmDialog>();
        if (!purchase) return;
        purchase->SetItem(*offer);
        purchase->SetCurrency(MatchNames::kPremiumCurrency);
        // The item and currency are set before activation, so the dialog does not appear with
        // unset contents.
        dialog->gameObject().SetActive(true);
        purchase->SetCallbacks(
            [self, bought](const StoreItem&) {
                // The offer handed back is ignored; PurchaseItem takes it from the card, which
                // must still exist.
                if (self && bought) self->PurchaseItem(*bought);
            },
            nullptr, nullptr);
    });
}

void TeamListScreen::PurchaseItem(EquipmentCardView& card) {
    const std::shared_ptr<EquipmentItemModel> item = card.Item();
    // Buys the whole gap up to the card's maximum: with a maximum of 10 and 7 owned, the count is
    // 3. With 10 owned it is 0 and the limit message appears, as it does for a missing item or
    // offer.
    const std::int32_t count = card.get_MaxCount() - (item ? item->GetAmount() : 0);
    if (count <= 0 || !item || !item->StoreOffer) {
        SystemDialog::Show(MatchNames::kLimitTitle, MatchNames::kLimitMessage, MatchNames::kOkLabel);
        return;
    }
    const platform::Ref<TeamListScreen> self(this);
    ApiService::Instance().PurchaseItemQuantity(
        *item->StoreOffer, count, MatchNames::kPremiumCurrency,
        [self, count](const std::vector<RewardRecord>&) {
            // The purchase is logged even if the dialog has closed meanwhile; only the redraw
            // depends on it.
            DebugLog::Log(MatchNames::kPurchased, count);
            if (!self) return;
            self->Refresh();
            self->RefreshTeamViews();
        },
        [](const std::string& error) { DebugLog::LogError(MatchNames::kPurchaseFailed, error); });
}
