#pragma once
// A state that only reports when it is entered and left; a placeholder in state machines.
#include "game/framework/debug_log.h"
#include "game/framework/state.h"
#include "game/ui/view_part_texts.h"

template <class T>
class LoggingState : public State<T> {
public:
    using State<T>::State;

    void Enter() override { DebugLog::Log(ViewPartTexts::kLoggingStateEnter); }
    void Exit() override { DebugLog::Log(ViewPartTexts::kLoggingStateExit); }
};
