#pragma once
// The home screens' footer bar: each of its tabs may carry a badge with the number of things that wait
// behind the tab. A badge registers with its tab number; the menu binds it to the notifier of the data
// it counts and shows the count, or hides the badge at 0.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "game/data/inventory_index.h"
#include "game/data/chest_item_model.h"
#include "game/data/fighter_item_model.h"
#include "game/framework/base_behaviour.h"
#include "game/ui/home/footer_tab.h"
#include "platform/core/object.h"

class UserDataStore;

class HomeFooterMenu : public BaseBehaviour {
public:
    using Clock = std::chrono::system_clock;
    using ChestList = std::vector<std::shared_ptr<ChestItemModel>>;
    using FighterItemList = std::vector<std::shared_ptr<FighterItemModel>>;

    static constexpr int kInboxTab = 1;
    static constexpr int kAchievementsTab = 2;
    static constexpr int kChestsTab = 4;
    static constexpr int kFighterItemsTab = 5;
    static constexpr int kConsumablesTab = 6;
    static constexpr const char* kMissingService = "HomeFooterMenu: no {0} for the badge of tab {1}";
    static constexpr const char* kDuplicateTab = "HomeFooterMenu: tab registered twice: ";

    // The menu registered with the service locator, cached; null while there is none.
    static HomeFooterMenu* get_Instance();

    std::map<int, FooterTab>& get_Tabs() { return Tabs; }
    void set_Tabs(std::map<int, FooterTab> tabs) { Tabs = std::move(tabs); }
    // The boot's start: no tabs until the footer's panel adds them.
    void Init() { Tabs = {}; }

    // Adds the badge under the tab and binds its counter. A tab registered twice throws
    // std::invalid_argument; a service missing for the counter is logged and the badge stays unbound.
    void RegisterTab(int tab, platform::GameObject& badge);
    void Refresh() {}

    // The player's data counted; the API service's when not set.
    UserDataStore* UserData = nullptr;
    // The UTC time the chest timers are read at.
    std::function<Clock::time_point()> Now = [] { return Clock::now(); };

    // The counts, as the badges show them.
    static int CountClaimableAchievements(const UserDataStore& userData);
    int CountReadyChests(const ChestList& chests) const;
    static int CountFighterItems(const FighterItemList& items, const UserDataStore& userData);
    static int CountConsumableUses(const InventoryIndex& inventory);

protected:
    void Awake() override;

private:
    void BindInbox(int tab);
    void BindAchievements(int tab);
    void BindChests(int tab);
    void BindFighterItems(int tab);
    void BindConsumables(int tab);
    UserDataStore* CurrentUserData() const;
    UserDataStore* RequireUserData(int tab) const;

    void OnInboxChanged(const bool& changed);
    void OnAchievementsChanged(const bool& changed);
    void OnChestsChanged(const ChestList& chests);
    void OnFighterItemsChanged(const FighterItemList& items);
    void OnInventoryChanged(const std::shared_ptr<InventoryIndex>& inventory);
    void ShowCount(int tab, int count);

    std::map<int, FooterTab> Tabs;
};
