/*
 * Carries a single key and value together with the name of a list, so several entries take several
 * events.
 */
#pragma once
// One entry of the player's segment information.
#include <cstdint>
#include <string>

#include "game/backend/analytics_event.h"

class PlayerInfoEntryEvent : public AnalyticsEvent {
public:
    static constexpr const char* kEventName = "player_info_entry";

    PlayerInfoEntryEvent() : AnalyticsEvent(5) {}
    std::string get_EventName() const override { return kEventName; }

    std::string EntryKey;
    std::string EntryValue;
    std::string ListName;

protected:
    void WriteFields(nlohmann::ordered_json& json) const override {
        json["EntryKey"] = EntryKey;
        // The value is text, so a number such as 5 is written as "5", in quotes.
        json["EntryValue"] = EntryValue;
        json["ListName"] = ListName;
    }
};
