#pragma once
// The shared layout of the inbox events: the message's master record and the reward it still carries.
#include <cstdint>
#include <string>

#include "game/backend/analytics_event.h"

class InboxEvent : public AnalyticsEvent {
public:
    std::string MessageId;
    std::string MessageKey;
    std::int32_t Flag1 = 1;
    std::int32_t Flag2 = 1;
    std::string MessageType;
    std::string PayloadText;

protected:
    // Only the two named events are made.
    InboxEvent() : AnalyticsEvent(2) {}
    void WriteFields(nlohmann::ordered_json& json) const override {
        json["MessageId"] = MessageId;
        json["MessageKey"] = MessageKey;
        json["Flag1"] = Flag1;
        json["Flag2"] = Flag2;
        json["MessageType"] = MessageType;
        json["PayloadText"] = PayloadText;
    }
};
