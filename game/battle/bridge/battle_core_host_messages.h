#pragma once
// The one place that knows every host message and builds its payload. The engine dispatches a
// message at once, on the calling thread, so every payload lives for the call only.
#include <array>
#include <cstdint>
#include <string_view>

#include "game/battle/bridge/battle_player_setup.h"

// What QueryDebugState hands back: 27 bytes, all zero before the post; byte 17 asks the event hub
// for a dump.
struct DebugStateRecord {
    std::array<uint8_t, BATTLE_DEBUG_STATE_SIZE> Bytes{};
};

class BattleCoreMessages {
public:
    // Message 1. Cards are padded or cut to 9 and Extra to 17 in the caller's record first.
    static void SetPlayer(BattlePlayerSetup& setup);
    static void Start();
    static void SetBattleParams(int32_t a, int32_t b);
    static void SetStage(int32_t stageId, int32_t parameter);
    static void ViewerChangeMotion(int32_t player, std::string_view motion);
    static void ViewerSetModelVisible(int32_t player, int32_t visible);
    // The engine reads it as its hold request: the battle frame is held while it is set.
    static void SetAutoPlay(bool on);
    static void RequestRetire();
    static void NotifySceneReady();
    static void SetPlayerMode(int32_t player, int32_t value);
    static void AddPlayerCard(int32_t player, int32_t cardId, int32_t flag);
    static void SetPlayerSwitch(int32_t player, int32_t value);
    static void PostDebugCommand(int32_t value, std::string_view text);
    static DebugStateRecord QueryDebugState();
    static void SetDebugSwitch6(uint32_t value);
    static void SetDebugSwitch7(uint32_t value);
};
