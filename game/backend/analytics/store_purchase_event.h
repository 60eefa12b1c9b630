#pragma once
// A completed purchase with real money: the platform store's product and the currency amount the
// matching store offer grants (0 when none matches).
#include <cstdint>
#include <string>

#include "game/backend/analytics_event.h"

class StorePurchaseEvent : public AnalyticsEvent {
public:
    static constexpr const char* kEventName = "store_purchase";

    StorePurchaseEvent() : AnalyticsEvent(9) {}
    std::string get_EventName() const override { return kEventName; }

    std::string ProductId;
    std::string ProductTitle;
    std::int32_t CurrencyAmount = 0;
    std::string IsoCurrencyCode;
    float Price = -1.0f;
    float Reserved1 = -1.0f;
    std::string TransactionId;
    std::int32_t Reserved2 = -1;

protected:
    void WriteFields(nlohmann::ordered_json& json) const override {
        json["ProductId"] = ProductId;
        json["ProductTitle"] = ProductTitle;
        json["CurrencyAmount"] = CurrencyAmount;
        json["IsoCurrencyCode"] = IsoCurrencyCode;
        json["Price"] = Price;
        json["Reserved1"] = Reserved1;
        json["TransactionId"] = TransactionId;
        json["Reserved2"] = Reserved2;
    }
};
