#pragma once
// The shared layout of the item and currency flow events: the balance after the change, the item, how
// many and how much, and the occasion. Each class adds its own fields after these.
#include <cstdint>
#include <optional>
#include <string>

#include "game/backend/analytics_event.h"

class ItemFlowEvent : public AnalyticsEvent {
public:
    explicit ItemFlowEvent(std::int32_t type) : AnalyticsEvent(type) {}

    std::int32_t Balance = -1;
    std::string ItemId;
    std::string ItemName;
    std::int32_t Quantity = -1;
    std::int32_t Amount = -1;
    // Null in the one class that never sets it.
    std::optional<std::string> Context = std::string();
    std::string Context2;

protected:
    void WriteFields(nlohmann::ordered_json& json) const override {
        json["Balance"] = Balance;
        json["ItemId"] = ItemId;
        json["ItemName"] = ItemName;
        json["Quantity"] = Quantity;
        json["Amount"] = Amount;
        json["Context"] = TextOrNull(Context);
        json["Context2"] = Context2;
    }
};
