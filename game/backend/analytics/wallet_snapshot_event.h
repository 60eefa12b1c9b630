#pragma once
// The wallet at start-up, with a text of the application settings.
#include <string>

#include "game/backend/analytics/wallet_snapshot_base.h"

class WalletSnapshotEvent : public WalletSnapshotBase {
public:
    static constexpr const char* kEventName = "wallet_snapshot";

    WalletSnapshotEvent() : WalletSnapshotBase() {}
    std::string get_EventName() const override { return kEventName; }

    std::string SettingsText;

protected:
    void WriteFields(nlohmann::ordered_json& json) const override {
        WalletSnapshotBase::WriteFields(json);
        json["SettingsText"] = SettingsText;
    }
};
