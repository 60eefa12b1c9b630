#pragma once

// Base of the analytics events. The common fields come first in the JSON object, then each class's own
// fields in declaration order.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

class AnalyticsEvent {
public:
    static constexpr const char* kNotImplemented = "AnalyticsEvent: the event has no name";
    static constexpr const char* kNoServices = "AnalyticsEvent: a service the common fields need is missing: ";
    static constexpr const char* kBadMetadataUrl = "AnalyticsEvent: the metadata URL has fewer than two parts";

    explicit AnalyticsEvent(std::int32_t type = 5) : Type(type) {}
    virtual ~AnalyticsEvent() = default;

    // The fixed name of the event's class.
    virtual std::string get_EventName() const { throw std::logic_error(kNotImplemented); }

    // Reads the common fields anew; std::runtime_error when a service they come from is missing.
    void FillCommon();
    // The second-to-last '/'-separated part; std::invalid_argument with fewer than two parts.
    static std::string MetadataVersionOf(const std::string& url);

    // The common fields, then the event's own.
    nlohmann::ordered_json ToJson() const {
        nlohmann::ordered_json json;
        json["PlayerLevel"] = PlayerLevel;
        json["ContextText"] = ContextText;
        json["MetadataVersion"] = MetadataVersion;
        json["Reserved"] = Reserved;
        json["ContextCount"] = ContextCount;
        json["OwnedUnitCount"] = OwnedUnitCount;
        json["Type"] = Type;
        WriteFields(json);
        return json;
    }

    std::int32_t PlayerLevel = 0;
    std::string ContextText;
    std::string MetadataVersion;
    std::int32_t Reserved = 0;
    std::int32_t ContextCount = 0;
    std::int32_t OwnedUnitCount = 0;
    std::int32_t Type = 5;

protected:
    // A text that may be null, as JSON.
    static nlohmann::ordered_json TextOrNull(const std::optional<std::string>& text) {
        return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json();
    }
    virtual void WriteFields(nlohmann::ordered_json& json) const = 0;
};
