/*
 * Adds one number, Value, to the shared wallet fields. Because the base writes its fields first,
 * Value comes last in the JSON, and it goes out as -1 until a caller sets it.
 */
#pragma once
// The wallet, sent by a small script.
#include <cstdint>
#include <string>

#include "game/backend/analytics/wallet_snapshot_base.h"

class WalletSnapshotEventB : public WalletSnapshotBase {
public:
    static constexpr const char* kEventName = "wallet_snapshot_b";

    WalletSnapshotEventB() : WalletSnapshotBase() {}
    std::string get_EventName() const override { return kEventName; }

    std::int32_t Value = -1;

protected:
    void WriteFields(nlohmann::ordered_json& json) const override {
        WalletSnapshotBase::WriteFields(json);
        json["Value"] = Value;
    }
};
