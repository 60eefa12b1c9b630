#pragma once

// The crash and diagnostics reports' identity: the player and device the reports are filed under. Kept
// for the reporter; nothing is sent from here.

#include <string>

#include "game/framework/base_behaviour.h"

class DiagnosticsService : public BaseBehaviour {
public:
    void SetPlayerId(const std::string& playerId) { playerId_ = playerId; }
    void SetDeviceId(const std::string& deviceId) { deviceId_ = deviceId; }
    const std::string& get_PlayerId() const { return playerId_; }
    const std::string& get_DeviceId() const { return deviceId_; }

private:
    std::string playerId_;
    std::string deviceId_;
};
