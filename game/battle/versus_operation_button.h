#pragma once
// A lobby button that begins a match operation with its code and shows the screen's operation state.
#include <cstdint>

#include "game/battle/versus_match_screen.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

class VersusOperationButton : public platform::Behaviour {
public:
    int32_t OperationCode = 0;
    platform::Ref<VersusMatchScreen> Screen;

    void Use();
};
