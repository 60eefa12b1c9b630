#pragma once
// The C entry points the battle runner's host code calls, as a table: the linked library's for the
// runner and most tests, or those of one engine copy loaded on its own (two such copies play a
// versus battle inside one process, each with its own process-wide state).
#include "battle_core.h"

namespace BattleRunner {

// Every entry the host code uses, without its "BattleCore" prefix.
#define BATTLE_RUNNER_ENGINE_ENTRIES(X) \
    X(CompleteResourceRequest)          \
    X(EngineCreate)                     \
    X(EngineDestroy)                    \
    X(EngineIsTaskReady)                \
    X(EngineRequestMode)                \
    X(EngineSendEvent)                  \
    X(EngineSetRandomSeed)              \
    X(EngineSetScreenSize)              \
    X(EngineUpdate)                     \
    X(GameGetRoundNumber)               \
    X(GameGetRoundTime)                 \
    X(GameGetSettings)                  \
    X(GameGetWinner)                    \
    X(GameIsBattleActive)               \
    X(GameIsStalled)                    \
    X(NetworkCreateManager)             \
    X(NetworkDestroyManager)            \
    X(NetworkDisconnect)                \
    X(NetworkEndOperation)              \
    X(NetworkReceiveFreeString)         \
    X(NetworkSendFreeString)            \
    X(NetworkSendRematch)               \
    X(NetworkSetDataCallback)           \
    X(NetworkSetPathKind)               \
    X(NetworkSetStatusCallback)         \
    X(NetworkSetWaitLimit)              \
    X(PlayerGetBuffInfo)                \
    X(PlayerGetComboDamage)             \
    X(PlayerGetHp)                      \
    X(PlayerGetPosition)                \
    X(PlayerGetRoundsWon)               \
    X(PlayerGetSkillInfo)               \
    X(PlayerGetStatusFlags)             \
    X(PlayerGetSurgeGauge)              \
    X(PlayerGetSurgeGaugeMax)           \
    X(PollResourceRequest)              \
    X(RegisterInterface)                \
    X(ResourcePollDiagnostic)           \
    X(ScriptPollDiagnostic)             \
    X(SetEventCallback)                 \
    X(SetFrameBeginCallback)            \
    X(SetFrameEndCallback)              \
    X(SetGetInputCallback)              \
    X(SetReleaseDataCallback)           \
    X(SetReleaseEngineResourceCallback) \
    X(StopResourceRequests)             \
    X(UnregisterInterface)

struct EngineEntries {
#define BATTLE_RUNNER_ENTRY_FIELD(name) decltype(&::BattleCore##name) name = nullptr;
    BATTLE_RUNNER_ENGINE_ENTRIES(BATTLE_RUNNER_ENTRY_FIELD)
#undef BATTLE_RUNNER_ENTRY_FIELD

    // The entries of the library this program links. Only a program that calls it needs the library.
    static const EngineEntries& linked() {
        static const EngineEntries entries = [] {
            EngineEntries table;
#define BATTLE_RUNNER_ENTRY_LINKED(name) table.name = &::BattleCore##name;
            BATTLE_RUNNER_ENGINE_ENTRIES(BATTLE_RUNNER_ENTRY_LINKED)
#undef BATTLE_RUNNER_ENTRY_LINKED
            return table;
        }();
        return entries;
    }

    // The entries found by a lookup of their full names ("BattleCoreEngineCreate", ...); the first
    // name it cannot find is given back in missing, and the table is then incomplete.
    template <class Lookup>
    static EngineEntries resolve(Lookup&& lookup, const char** missing) {
        EngineEntries table;
        *missing = nullptr;
#define BATTLE_RUNNER_ENTRY_RESOLVED(name)                                           \
    table.name = reinterpret_cast<decltype(table.name)>(lookup("BattleCore" #name)); \
    if (!table.name && !*missing) *missing = "BattleCore" #name;
        BATTLE_RUNNER_ENGINE_ENTRIES(BATTLE_RUNNER_ENTRY_RESOLVED)
#undef BATTLE_RUNNER_ENTRY_RESOLVED
        return table;
    }
};

}  // namespace BattleRunner
