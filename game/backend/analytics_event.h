#pragma once

// Base of the analytics event records. Each event writes its fields, in declaration order after the
// common ones, into the JSON object it is sent as.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

class AnalyticsEvent {
public:
    virtual ~AnalyticsEvent() = default;

    virtual std::string GetName() const = 0;

    // The common fields, just before the event is sent.
    static void FillCommon(AnalyticsEvent& event);

    // The common fields, then the event's own.
    nlohmann::ordered_json ToJson() const {
        nlohmann::ordered_json json;
        json["playerId"] = playerId;
        json["type"] = type;
        WriteFields(json);
        return json;
    }

    std::int32_t type = 0;
    std::string playerId;

protected:
    virtual void WriteFields(nlohmann::ordered_json& json) const = 0;
};
