/*
 * Extends the shared item flow layout with three further context texts, of which only the first
 * can be null.
 */
#pragma once
// Spending of one of the four special currencies; Context3 stays null.
#include <cstdint>
#include <optional>
#include <string>

#include "game/backend/analytics/item_flow_event.h"

class SpecialCurrencySpentEvent : public ItemFlowEvent {
public:
    static constexpr const char* kEventName = "special_currency_spent";

    SpecialCurrencySpentEvent() : ItemFlowEvent(6) {}
    std::string get_EventName() const override { return kEventName; }

    std::optional<std::string> Context3;
    std::string Context4;
    std::string Context5;

protected:
    void WriteFields(nlohmann::ordered_json& json) const override {
        // The base writes its fields first, so the shared keys precede the three added here;
        // without this call they would be absent.
        ItemFlowEvent::WriteFields(json);
        json["Context3"] = TextOrNull(Context3);
        json["Context4"] = Context4;
        json["Context5"] = Context5;
    }
};
