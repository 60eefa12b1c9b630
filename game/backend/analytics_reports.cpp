#include "game/backend/analytics_reports.h"

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "game/backend/analytics_tracker.h"
#include "game/data/card_deck.h"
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
