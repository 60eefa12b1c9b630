/*
 * Pairs a card's id and name with a text for its source; the caller fills the three public fields,
 * and WriteFields copies them unchanged, empty ones included.
 */
#pragma once
// A card the player received.
#include <cstdint>
#include <string>

#include "game/backend/analytics_event.h"

class CardAcquiredEvent : public AnalyticsEvent {
public:
    static constexpr const char* kEventName = "card_acquired";

    CardAcquiredEvent() : AnalyticsEvent(6) {}
    std::string get_EventName() const override { return kEventName; }

    std::string CardId;
    std::string CardName;
    std::string Source;

protected:
    void WriteFields(nlohmann::ordered_json& json) const override {
        json["CardId"] = CardId;
        json["CardName"] = CardName;
        json["Source"] = Source;
    }
};
