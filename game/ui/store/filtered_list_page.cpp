/*
 * Runs the store page: it switches between the offers tab and the item tabs, fills the lists from
 * the user data in the screen model, and passes buy clicks to the purchase flow with Purchase as
 * the last step. Awake has to run before Start, because it creates the model that Start gives to
 * the header. While the page is active, the inventory refresh event refills the current item tab
 * and an open owned-items panel. Rewards are listened for from Awake until OnDestroy.
 */
#include "game/ui/store/filtered_list_page.h"

#include "game/backend/api_service.h"
#include "game/backend/consumable_item.h"
#include "game/data/inventory_index.h"
#include "game/backend/playfab/i_product_registry.h"
#include "game/backend/playfab/store_item.h"
#include "game/backend/reward_summary.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/master_data_store.h"
#include "game/data/resource_cache.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "game/services/sound_manager.h"
#include "game/ui/dialog_base.h"
#include "game/ui/four_state_button_view.h"
#include "game/ui/list_screen_model.h"
#include "game/ui/menu_scene_behaviour.h"
#include "game/ui/screen_services.h"
#include "game/ui/store/event_offers_page.h"
#include "game/ui/store/owned_item_entry.h"
#include "game/ui/store/store_item_data.h"
#include "game/ui/store/store_item_view.h"
#include "game/ui/store/store_list_view.h"
#include "game/ui/store/store_names.h"
#include "game/ui/store/store_services.h"
#include "game/ui/system_dialog.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"

namespace {

void SetActive(const platform::Ref<platform::GameObject>& object, const bool active) {
    if (object) object->SetActive(active);
}

// A plain function, so that its address can serve as the error callback of the three buy handlers.
void ShowError(const std::string& error) {
    SystemDialog::ShowError(error);
}

}  // namespace

void FilteredListPage::ShowStore(const char* viewName, int headerState) {
    const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance();
    if (!stack) return;
    stack->Show(viewName, true, [headerState](platform::GameObject* view) {
        const platform::Ref<FilteredListPage> page = view ? view->GetComponent<FilteredListPage>() : nullptr;
        if (!page) return;
        // RefreshList has to come first: it fills tab 2 and colours the header for that tab, and
        // the calls below then put headerState in its place.
        page->RefreshList();
        if (FourStateButtonView* header = page->get_Header()) {
            header->SetState(headerState);
            header->SetColors(headerState);
        }
    });
}

ItemType FilteredListPage::TabItemType(const int tab) {
    switch (tab) {
        case kCurrencyTab:
            return ItemType::CurrencyPack;
        case kBundleTab:
            return ItemType::Bundle;
        case kChestTab:
            return ItemType::Chest;
        default:
            return ItemType::None;
    }
}

void FilteredListPage::set_Header(FourStateButtonView* header) {
    header_ = header;
}

void FilteredListPage::set_ViewStack(ViewStackManager* stack) {
    viewStack_ = stack;
}

void FilteredListPage::Awake() {
    ViewController::Awake();
    model_ = TrackedObject::Create<ListScreenModel>();
    // A header set before this point is kept; otherwise the one on the page's own object is used.
    if (!header_) header_ = gameObject().GetComponent<FourStateButtonView>();
    viewStack_ = ViewStackManager::Instance();
    // Lives until destruction: rewards still come in while the page is hidden.
    MessageHub::AddListener<std::shared_ptr<RewardSummary>>(ApiService::kRewardsGrantedEvent,
                                                            {this, &FilteredListPage::OnRewardsGranted});
}

void FilteredListPage::OnActivated() {
    ViewController::OnActivated();
    // These listeners are paired with the removals in OnDeactivated, so a hidden page neither
    // refills its lists nor reacts to the back event.
    MessageHub::AddListener<>(StoreNames::kBackEvent, {this, &FilteredListPage::GoBack});
    // The inventory refresh: every item operation that changes the owned items raises it.
    MessageHub::AddListener<>(ApiService::RefreshEventA, {this, &FilteredListPage::OnDataUpdated});
    MessageHub::AddListener<bool>(StoreNames::kOwnedItemsFlagEvent,
                                  {this, &FilteredListPage::SetOwnedPanelVisible});
}

void FilteredListPage::OnDeactivated() {
    MessageHub::RemoveListener<>(StoreNames::kBackEvent, {this, &FilteredListPage::GoBack});
    MessageHub::RemoveListener<>(ApiService::RefreshEventA, {this, &FilteredListPage::OnDataUpdated});
    MessageHub::RemoveListener<bool>(StoreNames::kOwnedItemsFlagEvent,
                                     {this, &FilteredListPage::SetOwnedPanelVisible});
    // Closes the owned-items panel, so it is not still open when the page is shown again.
    SetOwnedPanelVisible(false);
    ViewController::OnDeactivated();
}

void FilteredListPage::OnDestroy() {
    // The page destroys the data objects that FillTab created. A slot can be null, because FillTab
    // creates an object only once a tab has listed the item at that place.
    for (const platform::Ref<StoreItemData>& data : itemData_) {
        if (data) platform::Object::Destroy(data);
    }
    itemData_.clear();
    ViewController::OnDestroy();
    MessageHub::RemoveListener<std::shared_ptr<RewardSummary>>(ApiService::kRewardsGrantedEvent,
                                                               {this, &FilteredListPage::OnRewardsGranted});
}

void FilteredListPage::Start() {
    ViewController::Start();
    if (header_) header_->set_Model(model_);
    if (model_) model_->set_UserData(ScreenServices::UserData());
}

void FilteredListPage::OnEnter(const bool changed) {
    ViewController::OnEnter(changed);
    MessageHub::Broadcast<int>(StoreNames::kMenuSectionEvent, StoreNames::kStoreMenuSection);
    if (viewStack_) viewStack_->ShowKeepingOthers(StoreNames::kStatusPanel, nullptr);
    // This runs on each entry; the offers page's initialized_ flag keeps it from subscribing and
    // filling again.
    if (OffersPage) OffersPage->Start();
    ShowOffersTab();
    // ShowOffersTab sets just the header's colours, so its state has to be set here as well.
    if (header_) {
        header_->SetState(kOffersTab);
        header_->SetColors(kOffersTab);
    }
    RefreshOwnedItems();
    SoundManager::PlayBgm(StoreNames::kStoreMusicCue);
}

void FilteredListPage::OnRefresh() {
    ViewController::OnRefresh();
    if (header_ && header_->StoreList) header_->StoreList->RefreshItems();
}

void FilteredListPage::ShowOffersTab() {
    // With the current tab at 0, OnDataUpdated leaves the store list alone.
    currentTab_ = kOffersTab;
    if (OffersPage) OffersPage->gameObject().SetActive(true);
    SetActive(OffersContainer, true);
    SetActive(StoreContainer, false);
    if (header_) {
        if (header_->StoreList) SetActive(header_->StoreList->SecondaryObject, false);
        header_->SetColors(kOffersTab);
    }
    // Comes after the offers page and its container were activated above, so the jump to the first
    // page acts on a visible pager.
    if (OffersPage) OffersPage->ShowFirstPage();
}

void FilteredListPage::SelectStoreTab(const int state) {
    currentTab_ = state;
    if (OffersPage) OffersPage->gameObject().SetActive(false);
    SetActive(OffersContainer, false);
    SetActive(StoreContainer, true);
    if (header_) {
        header_->SetInteractable(false);
        header_->SetColors(state);
    }
}

// Keeps the items of the tab's type in stored order. With a chest, a bundle and a chest in the
// store list, tab 4 keeps places 0 and 2, uses itemData_[0] and itemData_[2], and leaves slot 1 as
// it was. Without user data the kept list stays empty and the list is still filled with it. An
// item without a definition is skipped.
void FilteredListPage::FillTab(const int tab) {
    SelectStoreTab(tab);
    const ItemType type = TabItemType(tab);
    UIListViewBase::DataList kept;
    const UserDataStore* userData = model_ ? model_->get_UserData() : nullptr;
    if (userData && userData->StoreItems) {
        const std::vector<StoreItem>& items = *userData->StoreItems;
        // One data object per place in the store list, reused by every fill: a fill that the list
        // ignores (one is still being built) leaves the shown items their data.
        if (itemData_.size() < items.size()) itemData_.resize(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!items[i].get_Definition() || items[i].get_Definition()->get_ItemType() != type) continue;
            if (!itemData_[i]) itemData_[i] = StoreItemData::Create(items[i]);
            // Assigned on reused objects too, since after a reload another item may stand at this
            // place.
            itemData_[i]->Item = items[i];
            kept.push_back(itemData_[i]);
        }
    }
    StoreListView* list = header_ ? header_->StoreList.get() : nullptr;
    if (!list) return;
    // Tabs 2, 3 and 4 become slots 0, 1 and 2. The tab must be one of these: tab 0 would wrap to a
    // huge unsigned index outside TabTemplates.
    const std::size_t slot = static_cast<std::size_t>(tab - kCurrencyTab);
    // The wiring is handed over as a callback because it walks the list's views, which may still
    // be under construction when Fill returns.
    list->Fill(
        kept, [this] { WireItemButtons(); }, TabTemplates[slot], 0, true);
}

void FilteredListPage::SetOwnedPanelVisible(const bool& visible) {
    // Refilled before the panel is shown, because OnDataUpdated skips a hidden panel and its
    // entries may be out of date.
    if (visible) RefreshOwnedItems();
    if (header_) SetActive(header_->OwnedItemsPanel, visible);
}

void FilteredListPage::RefreshOwnedItems() {
    if (!header_ || !header_->OwnedItemsList) return;
    UserDataStore* userData = model_ ? model_->get_UserData() : nullptr;
    UIListViewBase::DataList entries;
    if (userData && userData->get_Inventory().get_Value()) {
        for (const auto& item : userData->get_Inventory().get_Value()->GetItemsOfType<ConsumableItem>()) {
            // Entries are created anew on each refresh, unlike the store tabs' data objects, which
            // are kept by place.
            const platform::Ref<OwnedItemEntry> entry =
                platform::ScriptableObject::CreateInstance<OwnedItemEntry>();
            entry->Item = item;
            // An item without a catalog record is still listed; its IconSprite just stays empty.
            if (const auto record = MasterDataStore::Instance().CatalogItems.TryGet(item->get_ItemId())) {
                entry->IconSprite = ResourceCache::GetSprite(record->IconName);
            }
            entry->RemainingUses = static_cast<float>(item->RemainingUses);
            entries.push_back(entry);
        }
    }
    header_->OwnedItemsList->Fill(
        entries, [] {}, nullptr, -1, true);
}

void FilteredListPage::WireItemButtons() {
    if (!header_ || !header_->StoreList) return;
    // The handlers take the view as an argument and the flow asks it for its item at click time,
    // so a view that has since been given another item buys the one it shows now.
    for (const platform::Ref<StoreItemView>& view : header_->StoreList->Items()) {
        view->OnBuyPrimary = [this](StoreItemView& item) { BuyWithPrimary(item); };
        view->OnBuySecondary = [this](StoreItemView& item) { BuyWithSecondary(item); };
        view->OnBuyFirstCurrency = [this](StoreItemView& item) { BuyWithFirstCurrency(item); };
    }
}

void FilteredListPage::BuyWithPrimary(StoreItemView& view) {
    // The success callback is empty because the page reacts to store rewards in OnRewardsGranted;
    // a failure is shown in the system dialog.
    TryPurchase(
        view, StoreNames::PrimaryCurrencyCode, [] {}, &ShowError);
}

void FilteredListPage::BuyWithSecondary(StoreItemView& view) {
    TryPurchase(
        view, StoreNames::SecondaryCurrencyCode, [] {}, &ShowError);
}

void FilteredListPage::BuyWithFirstCurrency(StoreItemView& view) {
    // No currency is named here: the flow takes the first code in the item's price table, which
    // may also be the real-money one.
    flow_.TryPurchaseInFirstCurrency(
        view, [] {}, &ShowError, &FilteredListPage::Purchase);
}

void FilteredListPage::TryPurchase(StoreItemView& view, const std::string& currency, DoneCallback onSuccess,
                                   ErrorCallback onError) {
    flow_.TryPurchase(view, currency, std::move(onSuccess), std::move(onError), &FilteredListPage::Purchase);
}

// Called by the flow once the player has confirmed. It is static and holds no page pointer, so a
// purchase that finishes late does not depend on the page still existing.
void FilteredListPage::Purchase(const StoreItem& item, const std::string& currency, DoneCallback onSuccess,
                                ErrorCallback onError) {
    // Both ways of buying need the definition, for the item id or for the report, so a missing one
    // ends in the error callback before anything is bought.
    if (!item.get_Definition()) {
        if (onError) onError(StoreNames::kNoBackend);
        return;
    }
    const std::string itemId = item.get_Definition()->get_ItemId();
    if (currency == StoreNames::RealMoneyCode) {
        IProductRegistry* products = ServiceLocator::Find<IProductRegistry>();
        if (!products) {
            if (onError) onError(StoreNames::kNoProducts);
            return;
        }
        products->BuyProduct(
            itemId,
            [onSuccess](const std::string&) {
                // onSuccess is passed on rather than called here, so that it runs after the
                // counters have been reloaded.
                StoreServices::Instance().ReloadCounters(onSuccess, StoreNames::kPurchaseContext);
            },
            [onError](const std::string& message) {
                if (onError) onError(message);
            });
        return;
    }
    // The callback shares ownership of the definition instead of using item: that reference points
    // into the confirm dialog, which is destroyed right after this call and may be gone when the
    // server answers.
    const std::shared_ptr<CatalogItemDef> definition = item.get_Definition();
    StoreServices::Instance().PurchaseWithCurrency(
        item, currency,
        [onSuccess, definition] {
            if (onSuccess) onSuccess();
            StoreServices::Instance().ReportGrantedCurrency(*definition, StoreNames::kPurchaseContext);
        },
        onError, StoreNames::kStoreId);
}

void FilteredListPage::GoBack() {
    // With no return view set, going back leads to the home view.
    if (viewStack_)
        viewStack_->Show(returnView_.empty() ? StoreNames::kHomeView : returnView_, true, nullptr);
}

void FilteredListPage::OnDataUpdated() {
    // The offers tab has no item type or template to fill from, and the offers page follows its
    // own list of offers.
    if (currentTab_ != kOffersTab) FillTab(currentTab_);
    if (header_ && header_->OwnedItemsPanel && header_->OwnedItemsPanel->activeSelf()) RefreshOwnedItems();
}

void FilteredListPage::OnRewardsGranted(const std::shared_ptr<RewardSummary>& summary) {
    // The event also reaches this page for rewards from other sources; those are ignored here, as
    // is a null summary.
    if (!summary || summary->get_Source() != RewardSummary::kStoreSource) return;
    if (summary->PrefabItems.empty()) {
        MenuSceneBehaviour::OpenDialog(summary, [] {});
        return;
    }
    if (viewStack_) {
        viewStack_->Open(StoreNames::kRewardDialog, [](DialogBase* dialog) {
            if (dialog) dialog->gameObject().SetActive(true);
        });
    }
}
