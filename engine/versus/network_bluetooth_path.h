#pragma once
// The Bluetooth path. It has no platform side here: every operation answers a fixed value, so a
// session on it never connects, never receives a byte and accepts every send.
#include <memory>

#include "versus/network_path.h"

namespace ORVO {

class NetworkBluetoothPath final : public LobbylessPath {
public:
    explicit NetworkBluetoothPath(bool flag) : flag_(flag) {}

    bool IsConnected() override { return false; }
    bool IsDisconnected() override { return true; }
    bool Send(const uint8_t* /*bytes*/, uint16_t /*length*/) override { return true; }
    uint16_t Receive(uint8_t* /*buffer*/, uint16_t /*capacity*/) override { return 0; }
    bool Update() override { return false; }
    bool Disconnect() override { return true; }
    void Close() override {}

    bool flag() const { return flag_; }

private:
    bool flag_;
};

}  // namespace ORVO
