#pragma once
// Thin controllers of menu panels whose widgets live in the debug views: the selected fighter's active
// deck, a panel that only holds its screen model, and the chest and inventory page.
#include <memory>
#include <string>

#include "game/debug/views/deck_card_list_view.h"
#include "game/ui/bound_view.h"
#include "game/ui/view_controller.h"
#include "platform/core/object.h"

class CardIconView;
class ChestItemModel;
class IdRecordList;
class ListItemView;
class ModelHolderView;
class RewardSummary;
class UserDataStore;
class ViewStackManager;

class ActiveDeckController : public ViewController {
public:
    static constexpr const char* kNoDeckFormat = "ActiveDeckController: {0} has no active deck";

    platform::Ref<DeckCardListView> View;
    std::shared_ptr<DeckScreenModel> Model;
    platform::Ref<ViewStackManager> Stack;
    platform::Ref<CardIconView> CardPrefab;

    void Initialize();
    // One card item per card of the selected fighter's active deck (the first fighter when none is
    // selected), laid out by the view.
    void FillDeck();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ClearItems();
};

class PanelModelController : public ViewController {
public:
    platform::Ref<ModelHolderView> View;
    std::shared_ptr<ScreenModel> Model;
    platform::Ref<ViewStackManager> Stack;

    void Initialize();
    void Start() override;

protected:
    void Awake() override;
};

// The chest page's model: the player's user data for the pages.
class ChestScreenModel : public ScreenModel {
public:
    UserDataStore* UserData = nullptr;
    std::string ToString() const override { return "ChestScreenModel"; }
};

// What a chest card of page 0 is bound to.
class ChestCardData : public platform::Object {
public:
    explicit ChestCardData(std::shared_ptr<ChestItemModel> chest) : Chest(std::move(chest)) {}
    std::shared_ptr<ChestItemModel> Chest;
};

class ChestScreenController : public ViewController {
public:
    static constexpr int kShownRewardSource = 2;
    // Shown with the page, the others kept.
    static constexpr const char* kCompanionPanels[] = {"HeaderPanel", "FooterPanel"};

    platform::Ref<IdRecordList> View;
    std::shared_ptr<ChestScreenModel> Model;
    platform::Ref<ViewStackManager> Stack;

    void Initialize();
    void Start() override;
    void OnEnter(bool changed) override;
    void OnRefresh() override;
    void SelectFirstTab();
    void RefreshCurrentPage();
    void Teardown();

    // Opens the chest of a chest card; any other item view does nothing.
    static void UseChest(ListItemView& item);
    // Opens the reward dialog for a summary of source 2 only.
    static void ShowRewards(std::shared_ptr<RewardSummary> summary);
    // The home panel, the others hidden (also the back event's answer while this page listens).
    static void ShowFixedPanel();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnRewards(const std::shared_ptr<RewardSummary>& summary) { ShowRewards(summary); }
    void OnChestPicked(ListItemView& item) { UseChest(item); }
    void OnBack() { ShowFixedPanel(); }
    bool initialized_ = false;
    bool subscribedItems_ = false;
};
