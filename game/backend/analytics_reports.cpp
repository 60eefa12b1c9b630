#include "game/backend/analytics_reports.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/backend/analytics_tracker.h"
#include "game/data/card_deck.h"
#include "game/data/inbox_message_model.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/service_locator.h"

namespace {

class MemberListEvent : public AnalyticsEvent {
public:
    std::string GetName() const override { return AnalyticsReports::kMemberListEvent; }

    std::string fighterKey;
    std::string fighterInstanceId;
    int deckId = 0;
    std::string deckName;
    bool active = false;
    std::vector<std::string> cards;

protected:
    void WriteFields(nlohmann::ordered_json& json) const override {
        json["fighterKey"] = fighterKey;
        json["fighterInstanceId"] = fighterInstanceId;
        json["deckId"] = deckId;
        json["deckName"] = deckName;
        json["active"] = active;
        json["cards"] = cards;
    }
};

class InboxMessageEvent : public AnalyticsEvent {
public:
    std::string GetName() const override { return AnalyticsReports::kInboxMessageEvent; }

    std::string instanceId;
    std::string messageId;

protected:
    void WriteFields(nlohmann::ordered_json& json) const override {
        json["instanceId"] = instanceId;
        json["messageId"] = messageId;
    }
};

class ModeEvent : public AnalyticsEvent {
public:
    explicit ModeEvent(const char* name) : name_(name) {}
    std::string GetName() const override { return name_; }

    int mode = 0;
    std::optional<int> value;

protected:
    void WriteFields(nlohmann::ordered_json& json) const override {
        json["mode"] = mode;
        if (value) json["value"] = *value;
    }

private:
    const char* name_;
};

class CurrencyGainEvent : public AnalyticsEvent {
public:
    std::string GetName() const override { return AnalyticsReports::kCurrencyGainEvent; }

    std::string itemId;
    std::string itemName;
    std::string currency;
    std::int64_t amount = 0;
    std::string context;

protected:
    void WriteFields(nlohmann::ordered_json& json) const override {
        json["itemId"] = itemId;
        json["itemName"] = itemName;
        json["currency"] = currency;
        json["amount"] = amount;
        json["context"] = context;
    }
};

class FightEndEvent : public AnalyticsEvent {
public:
    std::string GetName() const override { return AnalyticsReports::kFightEndEvent; }

    int mode = -1;
    std::string fighterKey;
    std::string fighterInstanceId;
    int deckId = 0;
    int winner = -1;
    bool withoutBattle = false;

protected:
    void WriteFields(nlohmann::ordered_json& json) const override {
        json["mode"] = mode;
        json["fighterKey"] = fighterKey;
        json["fighterInstanceId"] = fighterInstanceId;
        json["deckId"] = deckId;
        json["winner"] = winner;
        json["withoutBattle"] = withoutBattle;
    }
};

// The context of the fight under way: what its end is reported with.
FightEndEvent& fightContext() {
    static FightEndEvent context;
    return context;
}

class ChestOpenedEvent : public AnalyticsEvent {
public:
    std::string GetName() const override { return AnalyticsReports::kChestOpenedEvent; }

    std::string chestItemId;
    std::int32_t level = 0;
    std::string speedUpItemId;

protected:
    void WriteFields(nlohmann::ordered_json& json) const override {
        json["chestItemId"] = chestItemId;
        json["level"] = level;
        json["speedUpItemId"] = speedUpItemId;
    }
};

void TrackModeEvent(const char* name, int mode, std::optional<int> value) {
    AnalyticsTracker* tracker = ServiceLocator::Find<AnalyticsTracker>();
    if (!tracker) return;
    ModeEvent event(name);
    event.mode = mode;
    event.value = value;
    AnalyticsTracker::TrackEvent(*tracker, event);
}

}  // namespace

void AnalyticsReports::ReportMemberList(const OwnedUnitModel& fighter, const CardDeck& deck) {
    AnalyticsTracker* tracker = ServiceLocator::Find<AnalyticsTracker>();
    if (!tracker) return;
    MemberListEvent event;
    event.fighterKey = fighter.get_Definition() ? fighter.get_Definition()->Key : std::string();
    event.fighterInstanceId = fighter.get_InstanceId();
    event.deckId = deck.get_DeckId();
    event.deckName = deck.get_Name();
    event.active = deck.get_IsActive();
    for (const platform::Ref<OwnedCard>& card : deck.get_Cards())
        event.cards.push_back(card ? card->CardId : "");
    AnalyticsTracker::TrackEvent(*tracker, event);
}

void AnalyticsReports::ReportInboxMessage(const InboxMessageModel& message) {
    AnalyticsTracker* tracker = ServiceLocator::Find<AnalyticsTracker>();
    if (!tracker) return;
    InboxMessageEvent event;
    event.instanceId = message.get_InstanceId();
    event.messageId = message.get_Definition() ? message.get_Definition()->Id : std::string();
    AnalyticsTracker::TrackEvent(*tracker, event);
}

void AnalyticsReports::ReportTeamForMode(int mode) {
    TrackModeEvent(kTeamForModeEvent, mode, std::nullopt);
}

void AnalyticsReports::ReportModeEvent(int mode, int value) {
    TrackModeEvent(kModeEvent, mode, value);
}

void AnalyticsReports::ReportCurrencyGain(const std::string& itemId, const std::string& itemName,
                                          const std::string& currency, std::int64_t amount,
                                          const std::string& context) {
    AnalyticsTracker* tracker = ServiceLocator::Find<AnalyticsTracker>();
    if (!tracker) return;
    CurrencyGainEvent event;
    event.itemId = itemId;
    event.itemName = itemName;
    event.currency = currency;
    event.amount = amount;
    event.context = context;
    AnalyticsTracker::TrackEvent(*tracker, event);
}

void AnalyticsReports::ReportFightStart(int mode, const OwnedUnitModel* fighter, const CardDeck* deck) {
    FightEndEvent& context = fightContext();
    context = FightEndEvent();
    context.mode = mode;
    if (fighter) {
        context.fighterKey = fighter->get_Definition() ? fighter->get_Definition()->Key : std::string();
        context.fighterInstanceId = fighter->get_InstanceId();
    }
    if (deck) context.deckId = deck->get_DeckId();
}

void AnalyticsReports::ReportFightEnd(int winner, bool withoutBattle) {
    FightEndEvent event = fightContext();
    fightContext() = FightEndEvent();
    AnalyticsTracker* tracker = ServiceLocator::Find<AnalyticsTracker>();
    if (!tracker) return;
    event.winner = winner;
    event.withoutBattle = withoutBattle;
    AnalyticsTracker::TrackEvent(*tracker, event);
}

void AnalyticsReports::ReportChestOpened(const std::string& chestItemId, std::int32_t level,
                                         const std::string& speedUpItemId) {
    AnalyticsTracker* tracker = ServiceLocator::Find<AnalyticsTracker>();
    if (!tracker) return;
    ChestOpenedEvent event;
    event.chestItemId = chestItemId;
    event.level = level;
    event.speedUpItemId = speedUpItemId;
    AnalyticsTracker::TrackEvent(*tracker, event);
}
