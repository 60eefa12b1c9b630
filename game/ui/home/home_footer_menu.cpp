/*
 * Counts what waits behind the footer's tabs and keeps the badges in step with it. RegisterTab
 * stores a badge in Tabs, then a Bind method hooks a handler to a notifier of the inbox, the
 * achievement service or the player's data store. When the notifier fires, the handler recounts
 * and passes the number to ShowCount, which finds the badge by its tab number. A badge must
 * therefore be in Tabs before its counter is bound, and the service or data it counts must exist
 * by then, as a failed bind is not tried again.
 */
#include "game/ui/home/home_footer_menu.h"

#include <stdexcept>
#include <string>

#include "game/backend/api_service.h"
#include "game/backend/consumable_item.h"
#include "game/backend/services/achievement_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/timed_activity.h"
#include "game/framework/debug_log.h"
#include "game/framework/game_object_util.h"
#include "game/framework/service_locator.h"
#include "game/services/inbox_service.h"
#include "platform/core/text_format.h"

namespace {

platform::Ref<HomeFooterMenu>& CachedMenu() {
    static platform::Ref<HomeFooterMenu> cached;
    return cached;
}

void LogMissing(const char* what, int tab) {
    DebugLog::LogError(platform::Format(HomeFooterMenu::kMissingService, {what, tab}));
}

}  // namespace

FooterTab::FooterTab(platform::GameObject& badge) : Badge(&badge) {
    const auto texts = badge.GetComponentsInChildren<platform::Text>(true);
    if (texts.empty()) throw std::invalid_argument("FooterTab: the badge holds no text");
    Label = texts.front();
}

HomeFooterMenu* HomeFooterMenu::get_Instance() {
    platform::Ref<HomeFooterMenu>& cached = CachedMenu();
    // A failed search caches null, and a destroyed menu tests absent, so in both cases the next
    // call searches again.
    if (!cached) cached = platform::Ref<HomeFooterMenu>(ServiceLocator::Find<HomeFooterMenu>());
    return cached.get();
}

void HomeFooterMenu::Awake() {
    BaseBehaviour::Awake();
    // Drops badges registered before this point, so badges have to register after the menu woke.
    Tabs.clear();
}

void HomeFooterMenu::RegisterTab(int tab, platform::GameObject& badge) {
    if (Tabs.count(tab) != 0) throw std::invalid_argument(kDuplicateTab + std::to_string(tab));
    // The FooterTab is built before the map is touched: a badge without a text throws here and
    // leaves Tabs unchanged. The entry must be in place before the switch, since a handler that
    // runs earlier would find no badge to update.
    Tabs.emplace(tab, FooterTab(badge));
    switch (tab) {
        case kInboxTab: BindInbox(tab); break;
        case kAchievementsTab: BindAchievements(tab); break;
        case kChestsTab: BindChests(tab); break;
        case kFighterItemsTab: BindFighterItems(tab); break;
        case kConsumablesTab: BindConsumables(tab); break;
        default: break;  // tab 3 and any other number count nothing
    }
}

// The quiet lookup, used by the handlers; RequireUserData adds the log entry for the Bind methods.
// A set UserData wins over the API service's store.
UserDataStore* HomeFooterMenu::CurrentUserData() const {
    return UserData ? UserData : ApiService::Instance().get_UserData();
}

UserDataStore* HomeFooterMenu::RequireUserData(int tab) const {
    UserDataStore* const userData = CurrentUserData();
    if (!userData) LogMissing("player data", tab);
    return userData;
}

void HomeFooterMenu::BindInbox(int tab) {
    InboxService* const inbox = ServiceLocator::Find<InboxService>();
    // The change flag exists once the inbox has been initialised.
    if (!inbox || !inbox->HasChangeFlag()) return LogMissing("inbox service", tab);
    const ObservableValue<bool>::ValueListener listener(this, &HomeFooterMenu::OnInboxChanged);
    // Removing first keeps a single registration when a tab is bound again to the same notifier,
    // which can happen after Init, Awake or set_Tabs has emptied Tabs. The other Bind methods do
    // the same.
    inbox->get_MessagesChanged().RemoveValueListener(listener);
    inbox->get_MessagesChanged().AddValueListener(listener, true);
}

void HomeFooterMenu::BindAchievements(int tab) {
    AchievementService* const achievements = AchievementService::Instance();
    // The change flag exists once the service has been initialised.
    if (!achievements || !achievements->get_Changed()) return LogMissing("achievement service", tab);
    // The service only signals the change; the achievements themselves are counted from the
    // player's data, so both are needed.
    if (!RequireUserData(tab)) return;
    const ObservableValue<bool>::ValueListener listener(this, &HomeFooterMenu::OnAchievementsChanged);
    achievements->get_Changed()->RemoveValueListener(listener);
    achievements->get_Changed()->AddValueListener(listener, true);
}

void HomeFooterMenu::BindChests(int tab) {
    UserDataStore* const userData = RequireUserData(tab);
    if (!userData) return;
    // The listener belongs to the store found now. Setting UserData later does not move it, so
    // that has to happen before the tab registers.
    const decltype(userData->Chests)::Listener listener(this, &HomeFooterMenu::OnChestsChanged);
    userData->Chests.RemoveListener(listener);
    userData->Chests.AddListener(listener, true);
}

void HomeFooterMenu::BindFighterItems(int tab) {
    UserDataStore* const userData = RequireUserData(tab);
    if (!userData) return;
    const decltype(userData->FighterItems)::Listener listener(this, &HomeFooterMenu::OnFighterItemsChanged);
    userData->FighterItems.RemoveListener(listener);
    userData->FighterItems.AddListener(listener, true);
}

void HomeFooterMenu::BindConsumables(int tab) {
    UserDataStore* const userData = RequireUserData(tab);
    if (!userData) return;
    const ObservableValue<std::shared_ptr<InventoryIndex>>::ValueListener listener(
        this, &HomeFooterMenu::OnInventoryChanged);
    userData->Inventory.RemoveValueListener(listener);
    userData->Inventory.AddValueListener(listener, true);
}

int HomeFooterMenu::CountClaimableAchievements(const UserDataStore& userData) {
    int count = 0;
    for (const std::shared_ptr<AchievementProgress>& progress : userData.Achievements) {
        // Only a finished achievement with its reward still open counts: of one running, one
        // completed and one already claimed, the result is 1.
        if (progress && progress->get_IsCompleted() && !progress->get_IsRewardClaimed()) ++count;
    }
    return count;
}

int HomeFooterMenu::CountReadyChests(const ChestList& chests) const {
    // Read once, so that all chests of one count are measured against the same moment.
    const Clock::time_point now = Now();
    int count = 0;
    for (const std::shared_ptr<ChestItemModel>& chest : chests) {
        const std::shared_ptr<TimedActivity> record = chest ? chest->get_ChestRecord() : nullptr;
        // A chest is ready from the second its timer reaches 0: remaining times of -5, 0 and 30
        // seconds give 2. A chest without a record is not counted.
        if (record && record->GetRemainingSeconds(now) <= 0) ++count;
    }
    return count;
}

// Mixes two kinds of count. Items of a fighter the player owns add their whole amount; items of
// one not owned add a single 1 once the amount reaches the unlock requirement. An owned fighter
// with 7 items, and two not owned with 30 and 20 items at a requirement of 25, give 7 + 1 + 0 = 8.
int HomeFooterMenu::CountFighterItems(const FighterItemList& items, const UserDataStore& userData) {
    int count = 0;
    for (const std::shared_ptr<FighterItemModel>& item : items) {
        if (!item) continue;
        const int fighterId = item->get_Fighter() ? item->get_Fighter()->get_FighterId() : 0;
        const bool owned = userData.Units.Find([fighterId](const UserDataStore::Unit& unit) {
            return unit && unit->get_FighterId() == fighterId;
        }) != nullptr;
        if (owned) {
            count += item->GetAmount();
        } else if (item->get_UnlockRequirement() &&
                   item->GetAmount() >= item->get_UnlockRequirement()->RequiredCount) {
            ++count;
        }
    }
    return count;
}

// Adds up uses, not items: two consumables with 3 and 4 uses left show 7.
int HomeFooterMenu::CountConsumableUses(const InventoryIndex& inventory) {
    int count = 0;
    for (const std::shared_ptr<ConsumableItem>& item : inventory.GetItemsOfType<ConsumableItem>()) {
        count += item->RemainingUses;
    }
    return count;
}

void HomeFooterMenu::OnInboxChanged(const bool& /*changed*/) {
    // The flag's value is ignored; the unread number is asked from the service at each change. If
    // the service is gone, the badge keeps its last state.
    if (InboxService* const inbox = ServiceLocator::Find<InboxService>()) ShowCount(kInboxTab, inbox->GetUnreadCount());
}

void HomeFooterMenu::OnAchievementsChanged(const bool& /*changed*/) {
    if (const UserDataStore* const userData = CurrentUserData()) {
        ShowCount(kAchievementsTab, CountClaimableAchievements(*userData));
    }
}

void HomeFooterMenu::OnChestsChanged(const ChestList& chests) { ShowCount(kChestsTab, CountReadyChests(chests)); }

void HomeFooterMenu::OnFighterItemsChanged(const FighterItemList& items) {
    if (const UserDataStore* const userData = CurrentUserData()) {
        ShowCount(kFighterItemsTab, CountFighterItems(items, *userData));
    }
}

void HomeFooterMenu::OnInventoryChanged(const std::shared_ptr<InventoryIndex>& inventory) {
    // Without an inventory the count is 0, which hides the badge.
    ShowCount(kConsumablesTab, inventory ? CountConsumableUses(*inventory) : 0);
}

void HomeFooterMenu::ShowCount(int tab, int count) {
    const auto found = Tabs.find(tab);
    // A notifier can fire when the tab is no longer in Tabs or its badge has been destroyed; the
    // count is then dropped.
    if (found == Tabs.end() || !found->second.Badge) return;
    if (count == 0) {
        // The text keeps its old number while hidden; the next count other than 0 overwrites it.
        GameObjectUtil::SetActiveIfChanged(*found->second.Badge, false);
        return;
    }
    GameObjectUtil::SetActiveIfChanged(*found->second.Badge, true);
    if (found->second.Label) found->second.Label->setText(std::to_string(count));
}
