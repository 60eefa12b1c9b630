#pragma once
// The store page: tab 0 embeds the event offers, tabs 2, 3 and 4 list the player's store items of one
// item type each (currency packs, bundles, chests) in their stored order. Every item's buy buttons go
// through the shared purchase flow: real money through the product registry, virtual currency through
// the server after the balance check.
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/item_type.h"
#include "game/ui/store/purchase_flow.h"
#include "game/ui/view_controller.h"
#include "platform/core/object.h"

class EventOffersPage;
class FourStateButtonView;
class ListScreenModel;
class RewardSummary;
class StoreItem;
class StoreItemData;
class StoreItemView;
class ViewStackManager;
namespace platform {
class GameObject;
}

class FilteredListPage : public ViewController {
public:
    using DoneCallback = PurchaseFlow::DoneCallback;
    using ErrorCallback = PurchaseFlow::ErrorCallback;

    static constexpr int kOffersTab = 0;
    static constexpr int kCurrencyTab = 2;
    static constexpr int kBundleTab = 3;
    static constexpr int kChestTab = 4;
    static constexpr std::size_t kStoreTabs = 3;

    // The item type a store tab lists (tabs 2, 3 and 4); None for any other tab.
    static ItemType TabItemType(int tab);
    // Shows the store view `viewName` on the view stack, its list refreshed and its header in
    // `headerState`: where a screen sends a player who cannot pay.
    static void ShowStore(const char* viewName, int headerState);

    // The list argument of tabs 2, 3 and 4: the item template of the tab.
    std::array<platform::Ref<StoreItemView>, kStoreTabs> TabTemplates;
    platform::Ref<EventOffersPage> OffersPage;
    platform::Ref<platform::GameObject> OffersContainer;
    platform::Ref<platform::GameObject> StoreContainer;

    FourStateButtonView* get_Header() const { return header_.get(); }
    void set_Header(FourStateButtonView* header);
    const std::shared_ptr<ListScreenModel>& get_Model() const { return model_; }
    ViewStackManager* get_ViewStack() const { return viewStack_.get(); }
    void set_ViewStack(ViewStackManager* stack);
    void set_ReturnView(std::string view) { returnView_ = std::move(view); }
    bool get_Busy() const { return flow_.get_Busy(); }
    void set_Busy(bool busy) { flow_.set_Busy(busy); }
    int get_CurrentTab() const { return currentTab_; }

    void Start() override;
    void OnEnter(bool changed) override;
    void OnRefresh() override;

    void ShowOffersTab();
    void SelectStoreTab(int state);
    void RefreshList() { FillTab(kCurrencyTab); }
    void RefreshBundleList() { FillTab(kBundleTab); }
    void RefreshTab4List() { FillTab(kChestTab); }
    void SetOwnedPanelVisible(const bool& visible);
    void RefreshOwnedItems();
    void WireItemButtons();

    void BuyWithPrimary(StoreItemView& view);
    void BuyWithSecondary(StoreItemView& view);
    void BuyWithFirstCurrency(StoreItemView& view);
    void TryPurchase(StoreItemView& view, const std::string& currency, DoneCallback onSuccess,
                     ErrorCallback onError);
    // Real money: the product registry buys, the counters reload, then onSuccess. Otherwise the server
    // buys with the currency, then onSuccess and the granted-currency report.
    static void Purchase(const StoreItem& item, const std::string& currency, DoneCallback onSuccess,
                         ErrorCallback onError);

    void GoBack();
    // Store purchases only: a summary without prefab items opens the reward summary screen, one with
    // them the reward dialog.
    void OnRewardsGranted(const std::shared_ptr<RewardSummary>& summary);

protected:
    void Awake() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroy() override;

private:
    void FillTab(int tab);
    void OnDataUpdated();

    platform::Ref<FourStateButtonView> header_;
    std::shared_ptr<ListScreenModel> model_;
    platform::Ref<ViewStackManager> viewStack_;
    std::string returnView_;
    PurchaseFlow flow_;
    int currentTab_ = kOffersTab;
    // By place in the player's store-item list.
    std::vector<platform::Ref<StoreItemData>> itemData_;
};
