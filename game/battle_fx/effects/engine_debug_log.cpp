/*
 * Reads the channel byte afresh for each message, so a change in the engine's debug state applies
 * from the next message on.
 */
#include "game/battle_fx/effects/engine_debug_log.h"

#include "game/battle/bridge/battle_core_host_messages.h"
#include <string>

#include "game/framework/debug_log.h"

int EngineDebugLog::GetChannel() {
    return BattleCoreMessages::QueryDebugState().Bytes[kChannelByte];
}

void EngineDebugLog::LogIf(std::string_view message, int channel) {
    const int current = GetChannel();
    if (current == kAllChannels || current == channel) DebugLog::Log(std::string(message));
}
