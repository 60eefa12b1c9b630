#pragma once
// The game's one way into the battle engine: a declaration per C entry point, named without its
// BattleCore prefix. Each calls through one table of entry-point pointers, filled from the engine
// library; a test may install a table of its own (a fake engine) for what the real one cannot show.
// Crossing rules: bools are the int result compared with 0; out arguments are always written, also
// when the engine left them untouched; strings are copied into zero-terminated texts that live for
// the call; the bone-map buffer is copied; character arrays cross as UTF-8 with their byte length.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "battle_core.h"
#include "game/battle/bridge/battle_core_entry_points.h"

struct BattleCoreEntryPoints {
#define BATTLE_CORE_TABLE_FIELD(Name) decltype(&::BattleCore##Name) Name = nullptr;
    BATTLE_CORE_ENTRY_POINTS(BATTLE_CORE_TABLE_FIELD)
#undef BATTLE_CORE_TABLE_FIELD
};

class BattleCoreNative {
public:
    // The table of the engine library.
    static const BattleCoreEntryPoints& Library();
    // Routes every declaration through the given table (kept by the caller) until Restore.
    static void Install(const BattleCoreEntryPoints& table);
    static void Restore();
    // True while an EngineUpdate call runs: the engine is inside a step.
    static bool InEngineUpdate();

    using Block16 = std::array<uint8_t, 16>;

    // Lifetime, update and mode.
    static void EngineCreate();
    static void EngineDestroy();
    static void EngineRequestMode(int32_t mode);
    static bool EngineUpdate(int32_t stepFlag, float deltaSeconds);
    static int32_t EngineUpdateRaw(int32_t stepFlag, float deltaSeconds);
    static void EngineSetScreenSize(int32_t width, int32_t height);
    static void EngineGetCameraData(Block16& position, Block16& rotation, float& fieldOfView);
    static void EngineSendEvent(int32_t messageId, const void* data, int32_t size);
    static bool EngineIsTaskReady();
    static int32_t EngineIsTaskReadyRaw();
    static void* EngineFindObject(int32_t id);
    static void EngineRemoveObject(int32_t id);
    static void EngineSetRandomSeed(bool fixed, uint32_t seed);

    // Host interface, callbacks and load requests.
    static void RegisterInterface(bool asynchronous);
    static void UnregisterInterface();
    static void SetMessageCallback(BattleCoreMessageCallback callback);
    static void SetReleaseDataCallback(BattleCoreReleaseDataCallback callback);
    static void SetLoadResourceCallback(BattleCoreLoadResourceCallback callback);
    static void SetReleaseEngineResourceCallback(BattleCoreReleaseEngineResourceCallback callback);
    static void SetGetInputCallback(BattleCoreGetInputCallback callback);
    static void SetNotifyCallbackA(BattleCoreNotify3Callback callback);
    static void SetNotifyCallbackB(BattleCoreNotify3Callback callback);
    static void SetNotifyCallbackC(BattleCoreNotify3Callback callback);
    static void SetNotifyCallbackD(BattleCoreNotify2Callback callback);
    static void SetFrameBeginCallback(BattleCoreFrameCallback callback);
    static void SetFrameEndCallback(BattleCoreFrameCallback callback);
    static void SetNamedValueCallback(BattleCoreNamedValueCallback callback);
    static void SetNamedValue2Callback(BattleCoreNamedValue2Callback callback);
    static void SetUnusedCallback(BattleCoreUnusedCallback callback);
    static void SetEventCallback(BattleCoreEventCallback callback);
    static int32_t PollResourceRequest(int32_t& typeCode, const char*& name, int32_t& flags);
    // The length is cut to the data's size.
    static void CompleteResourceRequest(int32_t id, int32_t status, std::span<const uint8_t> data,
                                        int32_t length);
    static void StopResourceRequests();
    // The engine's notes on what it left out or stopped, oldest first; false when none is left. The
    // texts are copied.
    struct ResourceNote {
        int32_t kind = 0;
        int32_t typeCode = 0;
        std::string path;
        std::string record;
        std::string reason;
    };
    struct ScriptStop {
        int32_t kind = 0;
        int32_t player = 0;
        std::string script;
        std::string handler;
        int64_t budget = 0;
        int32_t frame = 0;
    };
    static bool ResourcePollDiagnostic(ResourceNote& note);
    static bool ScriptPollDiagnostic(ScriptStop& stop);

    // Player queries.
    static const void* PlayerGetBoneTransforms(int32_t player, int32_t& count);
    static int32_t PlayerGetBoneMap(int32_t player, std::span<int32_t> buffer, int32_t capacity);
    static const char* PlayerGetBoneName(int32_t player, int32_t index);
    static bool PlayerGetPosition(int32_t player, std::array<float, 3>& position);
    static float PlayerGetHp(int32_t player);
    static float PlayerGetMaxHp(int32_t player);
    static int32_t PlayerGetCostumeId(int32_t player);
    static const void* PlayerGetSkillInfo(int32_t player, int32_t index);
    static int32_t PlayerGetSkillCount(int32_t player);
    static void PlayerSetCpuControl(int32_t player, int32_t on);
    static void PlayerChangeCpuAi(int32_t player, int32_t managementGroup, int32_t actionSet);
    static int32_t PlayerIsModelVisible(int32_t player);
    static int32_t PlayerIsModelFlag2(int32_t player);
    static int32_t PlayerIsGaugeSkillReady(int32_t player);
    static int32_t PlayerGetGauge(int32_t player);
    static int32_t PlayerGetGaugeMax(int32_t player);
    static int32_t PlayerGetComboDamage(int32_t player);
    static int32_t PlayerGetComboHits(int32_t player);
    static int32_t PlayerGetCharacterId(int32_t player);
    static int32_t PlayerGetRoundsWon(int32_t player);
    static const void* PlayerGetEffectRecords(int32_t player, int32_t& count);
    static const int32_t* PlayerGetIntList(int32_t player, int32_t& count);
    static float PlayerGetMotionValue(int32_t player);
    static const uint8_t* PlayerGetStatusFlags(int32_t player, int32_t& count);
    static void PlayerGetModelBounds(int32_t player, Block16& bounds);
    static const void* PlayerGetBuffInfo(int32_t player, int32_t index);

    // Game queries.
    static float GameGetRoundTime();
    static float GameGetSpeed();
    static void GameSetSpeed(float speed);
    static int32_t GameIsPhaseDone();
    static int32_t GameGetWinner();
    static int32_t GameGetRoundNumber();
    static int32_t GameIsBattleActive();
    static void GameGetSettings(std::array<int32_t, 5>& settings);

    // Versus link. Texts cross as UTF-8; the length sent is the byte length.
    // The path of the next manager: kind 2 runs the link over the host's transport (copied).
    static void NetworkSetPathKind(int32_t kind, const BattleCoreNetworkTransport* transport);
    static void NetworkCreateManager();
    static void NetworkDestroyManager();
    static void NetworkStart();
    static void NetworkUpdate();
    static int32_t NetworkGetState();
    static int32_t NetworkGetSessionState();
    static int32_t NetworkGetPathState();
    static int32_t NetworkGetStageId();
    static const void* NetworkGetPathData(int32_t index, int32_t& size);
    static void NetworkSetPathData(std::u16string_view characters);
    // Text that is UTF-8 already, handed over as it stands.
    static void NetworkSetPathData(std::string_view utf8);
    static void NetworkBeginOperation(int32_t peerIndex);
    static void NetworkEndOperation();
    static void NetworkResetPaths();
    static int32_t NetworkIsConnected();
    static void NetworkSendFreeString(std::u16string_view characters);
    static void NetworkSendFreeString(std::string_view utf8);
    static const void* NetworkReceiveFreeString(int32_t& flag, int32_t& length);
    static void NetworkSendRematch();
    static int32_t NetworkIsRematchAgreed();
    static void NetworkDisconnect();
    static void NetworkCancel();
    static void NetworkSetStatusCallback(BattleCoreNetworkStatusCallback callback);
    static void NetworkSetContext(BattleCoreNetworkReceiveCallback callback);
    static void NetworkSetDataCallback(BattleCoreNetworkNotifyCallback callback);
    // The bound of every versus wait for the peer, in milliseconds (0 or less: the engine's own).
    static void NetworkSetWaitLimit(int32_t milliseconds);

    // CPU AI data.
    static void SetCpuAiParameters(const void* block16);
    static void SetCpuAiTable(const void* records, int32_t count);
    static void SetCpuAiManagementTable(const void* records, int32_t count);
    static void SetCpuAiActionTable(const void* records, int32_t count);

    // UTF-16 characters as UTF-8 bytes; an unpaired surrogate becomes U+FFFD.
    static std::string ToUtf8(std::u16string_view characters);
};
