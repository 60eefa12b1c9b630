#pragma once
// The game's analytics reports. Each builds one event and sends it through the registered analytics
// tracker; without a tracker nothing is sent. A report never throws: a failure on the way (a missing
// service or value, a tracker not started yet) writes one error line and queues nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/backend/analytics/battle_result_event.h"
#include "game/backend/analytics/battle_start_event.h"
#include "game/backend/analytics/install_attribution_event.h"
#include "game/backend/analytics/member_list_event.h"
#include "game/backend/analytics/mode_event.h"
#include "game/backend/analytics/team_member_event.h"
#include "game/backend/analytics/team_summary_event.h"
#include "game/data/reward_record.h"
#include "game/data/wallet.h"

class AnalyticsTracker;
class BattlePlayerControllers;
class BattleResult;
class CardDeck;
class CatalogItemDef;
class ISegmentInfoSource;
class InboxMessageModel;
class InventoryItem;
class ItemModel;
class OwnedCardModel;
class OwnedUnitModel;
class StoreItem;
struct RewardRecord;
namespace platform::kits {
struct StoreProduct;
}

class AnalyticsReports {
public:
    AnalyticsReports() = delete;

    static constexpr const char* kStorePurchaseEvent = "store_purchase";
    static constexpr const char* kPurchaseLogPrefix = "AnalyticsReports: purchase ";
    // A real-money purchase the platform store completed, with the currency amount of the store offer
    // whose currency pack has the product's id (0 when none has).
    static void ReportStorePurchase(const platform::kits::StoreProduct& product);

    // -- Progression, battle and team reports. --
    static constexpr const char* kMemberListEvent = MemberListEvent::kEventName;
    // The card ids of a member list: zero-padded to this width (so the text order is the number order),
    // sorted and joined.
    static constexpr int kCardIdWidth = 4;
    static constexpr const char* kCardIdSeparator = ",";
    // One deck of a fighter, after the decks were saved.
    static void ReportMemberList(const OwnedUnitModel& fighter, const CardDeck& deck);

    // A new unread message that arrived with a player update.
    static void ReportInboxA(const InboxMessageModel& message);
    // The same fields as another event; nothing in the game sends it.
    static void ReportInboxB(const InboxMessageModel& message);

    static constexpr const char* kTeamForModeEvent = TeamSummaryEvent::kEventName;
    static constexpr const char* kTeamMemberEvent = TeamMemberEvent::kEventName;
    static constexpr const char* kModeEvent = ModeEvent::kEventName;
    // The team of a game mode (0 story, 1 challenge, 2 live event) after a change: one member event per
    // fighter in team order, then the summary.
    static void ReportTeamForMode(int mode);
    // A step of a game mode: false from the mode services, true from the mode screens.
    static void ReportModeEvent(int mode, bool flag);

    static constexpr const char* kBattleStartEvent = BattleStartEvent::kEventName;
    static constexpr const char* kBattleResultEvent = BattleResultEvent::kEventName;
    static constexpr const char* kNoBattleMode = "AnalyticsReports: no battle start report for mode ";
    static constexpr const char* kNoTeamService = "the team service is missing";
    static constexpr const char* kNoPlayerEntry = "the match has no player entry with a fighter";
    // Names of the outcome codes -1 to 2.
    static constexpr std::array<const char*, 4> kResultNames = {"None", "Win", "Lose", "Draw"};
    static constexpr const char* kUnknownResult = "Unknown";
    // A battle of mode 0 to 2 began: a new battle id, the opponent and the player's health and deck.
    // Sends nothing without the team service.
    static void ReportBattleStart(const BattlePlayerControllers& match);
    // A battle ended; it carries the battle id of the start reported last.
    static void ReportBattleResult(const BattleResult& result);
    // The kept start event, refilled by every start report.
    static BattleStartEvent& KeptBattleStart();

    static constexpr const char* kLoadTimesLabel = "boot";
    static constexpr const char* kLoadTimesTotal = "Total";
    // The profiler block the boot chain times as a whole.
    static constexpr const char* kBootBlock = "Boot";
    static constexpr const char* kDuplicateLoadTime = "a load time is named twice: ";
    // The profiler's blocks, the given timings and their total; nothing without the boot block.
    static void ReportLoadTimes(const std::map<std::string, std::int32_t>& timings);

    static constexpr const char* kSegmentsList = "segments";
    static constexpr const char* kTraitsList = "traits";
    // One event per entry of the player's segment information, the first list first.
    static void ReportPlayerInfoEntries(const ISegmentInfoSource& info);

    static void ReportAchievementCompleted(const std::string& id, const std::string& title);
    static constexpr const char* kActionCategory = "screen_action";
    static void ReportAction(const std::string& actionName);
    // Keeps the text as the current context, then sends it as a context event.
    static void ReportContext(const std::string& context);
    static const std::string& get_CurrentContext() { return CurrentContext(); }
    static void ReportCounter(std::int32_t count, bool flag, const std::string& label,
                              const std::string& subject, const std::string& category,
                              const std::string& detail);
    static void ReportFighterAcquired(const OwnedUnitModel& fighter, const std::string& source);
    static void ReportFighterMastery(const OwnedUnitModel& fighter, const nlohmann::ordered_json& details);

    // -- Currency, item and wallet reports. --
    static constexpr const char* kCurrencyGainEvent = "currency_gained";
    // The special codes, whose balances the special events add up.
    static constexpr std::array<const char*, 4> kSpecialCodes = {Wallet::kCode4, Wallet::kCode5,
                                                                 Wallet::kCode6, Wallet::kCode7};
    // What a grant in battle added beyond the granted records.
    static constexpr const char* kExtraItemId = "battle_extra";
    static constexpr const char* kExtraItemName = "Battle extra";
    static constexpr const char* kExtraContext = "battle_extra";
    static constexpr const char* kNoWallet = "the wallet is missing";
    static constexpr const char* kNoUserData = "the player data is missing";
    // A gain of a currency code; the event class follows the code, and other codes send nothing. The
    // balance is read after the wallet took the gain.
    static void ReportCurrencyGained(const std::string& itemId, const std::string& itemName,
                                     const std::string& currency, std::int64_t amount,
                                     const std::string& context);
    static void ReportCurrencyGainedIfContext(const std::string& itemId, const std::string& itemName,
                                              const std::string& currency, std::int64_t amount,
                                              const std::string& context);
    // A currency pack's or a bundle's currencies; nothing for an empty context.
    static void ReportItemGrant(const CatalogItemDef& definition, const std::string& context);
    static void ReportGrantedRewards(const std::vector<RewardRecord>& records, const std::string& context);
    // As ReportItemGrant per record, then one gain per code for what the granted amounts exceed the
    // records by.
    static void ReportGrantedRewardsWithExtra(const std::vector<RewardRecord>& records,
                                              const std::map<std::string, std::int32_t>& granted,
                                              const std::string& context);
    static void ReportCurrencySpentCore(const std::string& itemId, const std::string& itemName,
                                        const std::string& currency, std::int64_t amount,
                                        const std::string& context, std::int32_t quantity);
    static void ReportCurrencySpent(const std::string& itemId, const std::string& itemName,
                                    const std::string& currency, std::int64_t amount,
                                    const std::string& context);
    // One spending per code of the store item's price table with a price above 0.
    static void ReportStoreSpendQuantity(const StoreItem& item, std::int32_t quantity,
                                         const std::string& context);
    static void ReportStoreSpend(const StoreItem& item, const std::string& context);
    // The wallet's balances, the chests and the counted items.
    static void ReportWalletSnapshot(const std::string& settingsText);
    static void ReportWalletSnapshotB();

    // -- Chest and item reports. --
    // The fixed contexts of the chest and item events.
    static constexpr const char* kChestAddedContext = "chest_added";
    static constexpr const char* kChestItemContext = "chest_opened";
    static constexpr const char* kItemsUsedContext = "items_used";
    // The slot item, whose remaining uses are the open chest slots plus one.
    static constexpr const char* kSlotItemId = "chest_slot";
    static constexpr const char* kNoUsedItem = "no given item has the reward's instance id";
    // A chest placed in the scene, and a chest item of a countdown view (its opening): the chest count and
    // how far it is from the open slots.
    static void ReportChestAdded(const ItemModel& model);
    static void ReportUnitItem(const ItemModel& model);
    // Items used for a reward, with the uses left over them.
    static void ReportItemsUsed(const std::vector<std::shared_ptr<InventoryItem>>& items,
                                const RewardRecord& record);
    // An item a countdown view used, with the uses left over all counted items.
    static void ReportItemCount(const InventoryItem& item);

    // -- Grants. --
    // A card a reward summary found newly acquired, with its source label.
    static void ReportCardAcquired(const OwnedCardModel& card, const std::string& source);
    // A fighter of the saved defence team.
    static void ReportDefenceUnit(const OwnedUnitModel& fighter);
    // A granted catalog item with a value and data; nothing in the game sends them.
    static void ReportGrantedItemA(const CatalogItemDef& definition, std::int32_t value,
                                   const std::string& data);
    static void ReportGrantedItemB(const CatalogItemDef& definition, std::int32_t value,
                                   const std::string& data);

    // -- Install attribution. --
    static constexpr const char* kInstallAttributionEvent = InstallAttributionEvent::kEventName;
    static constexpr const char* kAttributionReportedKey = "analytics.installAttributionReported";
    static constexpr const char* kStatusKey = "af_status";
    static constexpr const char* kOrganicStatus = "Organic";
    static constexpr std::array<const char*, InstallAttributionEvent::kCount> kAttributionKeys = {
        "af_status", "media_source", "campaign", "af_adset", "af_ad", "agency", "click_time", "install_time"};
    static constexpr const char* kNoStatus = "the conversion data has no status";
    static constexpr const char* kAttributionAlreadySent =
        "AnalyticsReports: the installation's source was sent already";
    static constexpr const char* kAttributionSending = "AnalyticsReports: sending the installation's source";

    // The first conversion data of the installation becomes one event; the flag is stored once it was
    // queued, so a failure leaves the next conversion data to try again.
    static void ReportInstallAttributionOnce(const nlohmann::json& data);
    static void GatherConversionData(const nlohmann::json& data);
    static void MapConversionData(const nlohmann::json& data);
    static void SendInstallAttribution(AnalyticsTracker& tracker);
    // The attribution keys and the index of the text each fills.
    static const std::map<std::string, int>& AttributionKeys();

    static constexpr const char* kReportFailed = "AnalyticsReports: a report was dropped: ";
    // Runs `send` with the registered tracker (nothing without one) and turns what it throws into one
    // error line naming the report.
    static void Send(const char* report, const std::function<void(AnalyticsTracker&)>& send);

private:
    static std::string& CurrentContext();
    struct ConversionRecord {
        bool organic = false;
        std::array<std::string, InstallAttributionEvent::kCount> texts;
    };
    static ConversionRecord& Conversion();
};
