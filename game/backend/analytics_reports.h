#pragma once
// The game's analytics reports. Each builds one event and sends it through the registered analytics
// tracker; without a tracker nothing is sent. A report never throws: a failure on the way (a missing
// service or value, a tracker not started yet) writes one error line and queues nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/backend/analytics/install_attribution_event.h"
#include "game/backend/transport/reward_record.h"

class AnalyticsTracker;
class CardDeck;
class InboxMessageModel;
class OwnedCardModel;
class OwnedUnitModel;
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

    static constexpr const char* kMemberListEvent = "member_list";

    // One deck of a fighter, after the decks were saved.
    static void ReportMemberList(const OwnedUnitModel& fighter, const CardDeck& deck);

    static constexpr const char* kInboxMessageEvent = "inbox_message";
    // A new unread message that arrived with a player update.
    static void ReportInboxA(const InboxMessageModel& message);

    static constexpr const char* kTeamForModeEvent = "team_for_mode";
    static constexpr const char* kModeEvent = "mode_event";
    // The team submitted for a game mode.
    static void ReportTeamForMode(int mode);
    // A step of a game mode: false from the mode services, true from the mode screens.
    static void ReportModeEvent(int mode, bool flag);

    static constexpr const char* kFightEndEvent = "fight_end";
    // A fight began: its mode, fighter and deck are kept for the report of its end.
    static void ReportFightStart(int mode, const OwnedUnitModel* fighter, const CardDeck* deck);
    // The fight that began last ended (winner -1: none); without a recorded start the mode is -1 and
    // the fighter empty.
    static void ReportFightEnd(int winner, bool withoutBattle);

    static constexpr const char* kCurrencyGainEvent = "currency_gain";
    // What an item use or grant added to a currency, with the occasion.
    static void ReportCurrencyGained(const std::string& itemId, const std::string& itemName,
                                     const std::string& currency, std::int64_t amount,
                                     const std::string& context);

    static constexpr const char* kChestOpenedEvent = "chest_opened";
    // A chest opened from the inventory screen; the speed-up offer's item id when it was paid for.
    static void ReportChestOpened(const std::string& chestItemId, std::int32_t level,
                                  const std::string& speedUpItemId);

    // -- Grants. --
    // A fighter or card a reward summary found newly acquired, with its source label.
    static void ReportFighterAcquired(const OwnedUnitModel& fighter, const std::string& source);
    static void ReportCardAcquired(const OwnedCardModel& card, const std::string& source);
    // The currencies of a processed grant, with the occasion.
    static void ReportGrantedRewards(const std::vector<RewardRecord>& granted, const std::string& context);
    // A fight's grant: its granted records and the further currency amounts.
    static void ReportGrantedRewardsWithExtra(const std::vector<RewardRecord>& granted,
                                              const std::map<std::string, std::int32_t>& currencies,
                                              const std::string& context);

    // -- Install attribution. --
    static constexpr const char* kInstallAttributionEvent = InstallAttributionEvent::kEventName;
    static constexpr const char* kAttributionReportedKey = "analytics.installAttributionReported";
    static constexpr const char* kStatusKey = "af_status";
    static constexpr const char* kOrganicStatus = "Organic";
    static constexpr std::array<const char*, InstallAttributionEvent::kCount> kAttributionKeys = {
        "af_status", "media_source", "campaign", "af_adset", "af_ad", "agency", "click_time", "install_time"};
    static constexpr const char* kNoStatus = "the conversion data has no status";
    static constexpr const char* kAttributionAlreadySent = "AnalyticsReports: the installation's source was sent already";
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
    struct ConversionRecord {
        bool organic = false;
        std::array<std::string, InstallAttributionEvent::kCount> texts;
    };
    static ConversionRecord& Conversion();
};
