/*
 * Pairs a fighter's two identifiers with a text for its source; WriteFields puts all three into
 * the JSON.
 */
#pragma once
// A fighter the player received.
#include <cstdint>
#include <string>

#include "game/backend/analytics_event.h"

class FighterAcquiredEvent : public AnalyticsEvent {
public:
    static constexpr const char* kEventName = "fighter_acquired";

    FighterAcquiredEvent() : AnalyticsEvent(6) {}
    std::string get_EventName() const override { return kEventName; }

    std::string FighterId;
    std::string FighterKey;
    std::string Source;

protected:
    void WriteFields(nlohmann::ordered_json& json) const override {
        // ordered_json keeps insertion order, so these lines also fix the order of the keys.
        json["FighterId"] = FighterId;
        json["FighterKey"] = FighterKey;
        json["Source"] = Source;
    }
};
