#pragma once
// The flow events that keep the report's context in Context3, with a fourth context text after it.
#include <cstdint>
#include <string>

#include "game/backend/analytics/item_flow_event.h"

class ContextPairFlowEvent : public ItemFlowEvent {
public:
    explicit ContextPairFlowEvent(std::int32_t type) : ItemFlowEvent(type) {}

    std::string Context3;
    std::string Context4;

protected:
    void WriteFields(nlohmann::ordered_json& json) const override {
        ItemFlowEvent::WriteFields(json);
        json["Context3"] = Context3;
        json["Context4"] = Context4;
    }
};
