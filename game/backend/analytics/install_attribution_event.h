#pragma once
// Where an installation came from: eight texts of the install-attribution kit's first conversion data.
#include <array>
#include <string>

#include "game/backend/analytics_event.h"

class InstallAttributionEvent : public AnalyticsEvent {
public:
    static constexpr const char* kEventName = "install_attribution";
    static constexpr int kCount = 8;

    InstallAttributionEvent() : AnalyticsEvent(9) {}
    std::string get_EventName() const override { return kEventName; }

    // Attribution0 to Attribution7.
    std::array<std::string, kCount> Attribution;

protected:
    void WriteFields(nlohmann::ordered_json& json) const override {
        for (int i = 0; i < kCount; ++i) json["Attribution" + std::to_string(i)] = Attribution[i];
    }
};
