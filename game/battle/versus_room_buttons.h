#pragma once
// The buttons after a versus battle: ask the other side for a rematch, or leave the link. Either
// removes the buttons' object.
#include "platform/core/behaviour.h"

class VersusRoomButtons : public platform::Behaviour {
public:
    static constexpr const char* kRematchLog = "VersusRoomButtons: rematch requested";

    void Rematch();
    void Disconnect();
};
