#pragma once
// The wallet snapshots' shared fields: three balances, the chests, the special total, the counted items
// and two texts; each class adds one last field.
#include <cstdint>
#include <string>

#include "game/backend/analytics_event.h"

class WalletSnapshotBase : public AnalyticsEvent {
public:
    WalletSnapshotBase() : AnalyticsEvent(8) {}

    std::int32_t Balance2 = -1;
    std::int32_t Balance1 = -1;
    std::int32_t ChestCount = -1;
    std::int32_t Balance3 = -1;
    std::int32_t SpecialTotal = -1;
    std::int32_t CountedItems = -1;
    std::string Text1;
    std::string Text2;

protected:
    void WriteFields(nlohmann::ordered_json& json) const override {
        json["Balance2"] = Balance2;
        json["Balance1"] = Balance1;
        json["ChestCount"] = ChestCount;
        json["Balance3"] = Balance3;
        json["SpecialTotal"] = SpecialTotal;
        json["CountedItems"] = CountedItems;
        json["Text1"] = Text1;
        json["Text2"] = Text2;
    }
};
