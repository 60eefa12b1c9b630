/*
 * Describes one item per event through four texts and a number, which WriteFields turns into flat
 * JSON fields.
 */
#pragma once
// A granted catalog item with a value.
#include <cstdint>
#include <string>

#include "game/backend/analytics_event.h"

class GrantedItemEvent : public AnalyticsEvent {
public:
    static constexpr const char* kEventName = "granted_item";

    GrantedItemEvent() : AnalyticsEvent(5) {}
    std::string get_EventName() const override { return kEventName; }

    std::string ItemId;
    std::string DisplayName;
    std::string ItemType;
    std::int32_t Value = -1;
    std::string Data;

protected:
    void WriteFields(nlohmann::ordered_json& json) const override {
        json["ItemId"] = ItemId;
        json["DisplayName"] = DisplayName;
        json["ItemType"] = ItemType;
        json["Value"] = Value;
        // Data is a string to the JSON library: JSON text placed in it comes out quoted and
        // escaped, not nested.
        json["Data"] = Data;
    }
};
