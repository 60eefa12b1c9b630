#pragma once
// The game's analytics reports. Each builds one event and sends it through the registered analytics
// tracker; without a tracker nothing is sent.
#include <cstdint>
#include <string>
class CardDeck;
class InboxMessageModel;
class OwnedUnitModel;
namespace platform::kits {
struct StoreProduct;
}

class AnalyticsReports {
public:
    AnalyticsReports() = delete;

    // A real-money purchase the platform store completed. Its event comes with the purchase events.
    static void ReportStorePurchase(const platform::kits::StoreProduct& /*product*/) {}

    static constexpr const char* kMemberListEvent = "member_list";

    // One deck of a fighter, after the decks were saved.
    static void ReportMemberList(const OwnedUnitModel& fighter, const CardDeck& deck);

    static constexpr const char* kInboxMessageEvent = "inbox_message";
    // A new unread message that arrived with a player update.
    static void ReportInboxMessage(const InboxMessageModel& message);

    static constexpr const char* kTeamForModeEvent = "team_for_mode";
    static constexpr const char* kModeEvent = "mode_event";
    // The team submitted for a game mode.
    static void ReportTeamForMode(int mode);
    // A step of a game mode (0: the mode's run completed).
    static void ReportModeEvent(int mode, int value);

    static constexpr const char* kFightEndEvent = "fight_end";
    // A fight began: its mode, fighter and deck are kept for the report of its end.
    static void ReportFightStart(int mode, const OwnedUnitModel* fighter, const CardDeck* deck);
    // The fight that began last ended (winner -1: none); without a recorded start the mode is -1 and
    // the fighter empty.
    static void ReportFightEnd(int winner, bool withoutBattle);

    static constexpr const char* kCurrencyGainEvent = "currency_gain";
    // What an item use or grant added to a currency, with the occasion.
    static void ReportCurrencyGain(const std::string& itemId, const std::string& itemName,
                                   const std::string& currency, std::int64_t amount,
                                   const std::string& context);

    static constexpr const char* kChestOpenedEvent = "chest_opened";
    // A chest opened from the inventory screen; the speed-up offer's item id when it was paid for.
    static void ReportChestOpened(const std::string& chestItemId, std::int32_t level,
                                  const std::string& speedUpItemId);
};
