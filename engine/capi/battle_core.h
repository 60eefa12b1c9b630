/* The battle engine's C interface: the only way in for a host. */
#ifndef BATTLE_CORE_H
#define BATTLE_CORE_H

#include <stdint.h>

#if defined(BATTLECORE_BUILDING)
#define BATTLECORE_API __attribute__((visibility("default")))
#else
#define BATTLECORE_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Host callback words 2 to 15 (strings are valid only during the call). */
typedef void (*BattleCoreReleaseDataCallback)(void* data);                            /* 2 */
typedef int (*BattleCoreLoadResourceCallback)(int type_code, const char* path, int priority,
                                              void** data_out, int* size_out);        /* 3 */
typedef void (*BattleCoreReleaseEngineResourceCallback)(int host_asset_id);         /* 4 */
typedef void (*BattleCoreNamedValueCallback)(int, const char*, float);              /* 5 */
typedef void (*BattleCoreNamedValue2Callback)(int, const char*, float, float);      /* 6 */
typedef void (*BattleCoreMessageCallback)(const char*);                             /* 7 */
typedef uint32_t (*BattleCoreGetInputCallback)(int player);                         /* 8 */
typedef void (*BattleCoreNotify3Callback)(int, int, int);                           /* 9-11 */
typedef void (*BattleCoreNotify2Callback)(int, int);                                /* 12 */
typedef void (*BattleCoreFrameCallback)(void);                                      /* 13, 14 */
typedef void (*BattleCoreEventCallback)(const char* name, int value, const void* payload,
                                        int payload_size, int a, int b);            /* 15 */
typedef int (*BattleCoreUnusedCallback)(int);

/* Versus-link callbacks. */
typedef void (*BattleCoreNetworkStatusCallback)(int status);
typedef void (*BattleCoreNetworkReceiveCallback)(const void* data, int size);
typedef void (*BattleCoreNetworkNotifyCallback)(void);

/* A byte transport of the host's (a socket of its runtime, say) that the versus link can run over.
   Every function is called on the engine's thread with context. send answers 1 when it took the
   bytes (also while connecting: the transport keeps them until it is up); receive answers the bytes it delivered, 0 when nothing waits; update does the periodic
   work and answers the state: 0 connecting, 1 connected, 2 gone; close shuts the transport down
   and is the last call. */
typedef struct BattleCoreNetworkTransport {
    void* context;
    int (*send)(void* context, const void* bytes, int length);
    int (*receive)(void* context, void* buffer, int capacity);
    int (*update)(void* context);
    void (*close)(void* context);
} BattleCoreNetworkTransport;

/* Lifetime, update and mode. */
BATTLECORE_API void BattleCoreEngineCreate(void);
BATTLECORE_API void BattleCoreEngineDestroy(void);
BATTLECORE_API int BattleCoreEngineUpdate(int step_flag, int unused, float delta_seconds);
BATTLECORE_API void BattleCoreEngineSetScreenSize(int width, int height);
BATTLECORE_API void BattleCoreEngineRequestMode(int mode);
BATTLECORE_API int BattleCoreEngineIsTaskReady(void);
BATTLECORE_API void BattleCoreEngineSendEvent(int message_id, const void* data, int size);
BATTLECORE_API void BattleCoreEngineGetCameraData(float* position4, float* rotation4, float* fov);
BATTLECORE_API void* BattleCoreEngineFindObject(int id);
BATTLECORE_API void BattleCoreEngineRemoveObject(int id);
BATTLECORE_API int BattleCoreNetworkGetState(void);
/* With fixed nonzero, every seed the engine would take from the system's random device comes from
   one sequence started at seed, for reproducible battles; fixed 0 restores the device. The engine
   takes its own seed at BattleCoreEngineCreate, so a host fixes the seeds before creating it. */
BATTLECORE_API void BattleCoreEngineSetRandomSeed(int fixed, uint32_t seed);

/* Host interface, callbacks and load requests. */
BATTLECORE_API void BattleCoreRegisterInterface(unsigned char asynchronous);
BATTLECORE_API void BattleCoreUnregisterInterface(void);
BATTLECORE_API void BattleCoreSetReleaseDataCallback(BattleCoreReleaseDataCallback fn);
BATTLECORE_API void BattleCoreSetLoadResourceCallback(BattleCoreLoadResourceCallback fn);
BATTLECORE_API void BattleCoreSetReleaseEngineResourceCallback(BattleCoreReleaseEngineResourceCallback fn);
BATTLECORE_API void BattleCoreSetNamedValueCallback(BattleCoreNamedValueCallback fn);
BATTLECORE_API void BattleCoreSetNamedValue2Callback(BattleCoreNamedValue2Callback fn);
BATTLECORE_API void BattleCoreSetMessageCallback(BattleCoreMessageCallback fn);
BATTLECORE_API void BattleCoreSetGetInputCallback(BattleCoreGetInputCallback fn);
BATTLECORE_API void BattleCoreSetNotifyCallbackA(BattleCoreNotify3Callback fn);
BATTLECORE_API void BattleCoreSetNotifyCallbackB(BattleCoreNotify3Callback fn);
BATTLECORE_API void BattleCoreSetNotifyCallbackC(BattleCoreNotify3Callback fn);
BATTLECORE_API void BattleCoreSetNotifyCallbackD(BattleCoreNotify2Callback fn);
BATTLECORE_API void BattleCoreSetFrameBeginCallback(BattleCoreFrameCallback fn);
BATTLECORE_API void BattleCoreSetFrameEndCallback(BattleCoreFrameCallback fn);
BATTLECORE_API void BattleCoreSetEventCallback(BattleCoreEventCallback fn);
BATTLECORE_API void BattleCoreSetUnusedCallback(BattleCoreUnusedCallback fn);
/* Safe on any thread. The path a poll hands out stays valid until the host completes that request,
   whatever the main thread does meanwhile: BattleCoreStopResourceRequests, BattleCoreEngineDestroy
   and BattleCoreUnregisterInterface, in any order, fail the request's load but keep its path. A
   completion after that (even with no interface registered) only releases the path; the path of a
   polled request that is never completed lasts until the process ends. Request ids are unique in
   the process, across interfaces (they wrap past INT_MAX, skipping ids still waiting), so a late
   completion never answers a later interface's request. */
BATTLECORE_API int BattleCorePollResourceRequest(int* type_code_out, const char** path_out, int* priority_out);
BATTLECORE_API void BattleCoreCompleteResourceRequest(int request_id, int status, const void* data, int length);
BATTLECORE_API void BattleCoreStopResourceRequests(void);

/* Resource diagnostics: every pack list the loader refused and every pack record it left out (a
   record that fails its checksum, does not inflate or is refused by its reader), oldest first. The
   engine reports these nowhere else: a host polls them, for example once per update. A poll takes
   the oldest entry into out and returns 1, or returns 0 when there is none (or no engine, or out is
   null). Its strings stay valid until the following poll. Past 255 unpolled entries the rest are
   dropped and one entry of kind BATTLECORE_RESOURCE_DROPPED says so. */
#define BATTLECORE_RESOURCE_PACK_REFUSED 1   /* the list failed: the pack, or one of its records */
#define BATTLECORE_RESOURCE_RECORD_SKIPPED 2 /* one record left out; the rest of the pack loads */
#define BATTLECORE_RESOURCE_DROPPED 3
typedef struct BattleCoreResourceDiagnostic {
    int kind;
    int type_code;      /* the record's type code; the pack type code ('DRP') for a refused pack */
    const char* path;   /* the pack's path as the engine requested it */
    const char* record; /* the record's name; "" for a refused pack */
    const char* reason; /* for example "checksum mismatch" */
} BattleCoreResourceDiagnostic;
BATTLECORE_API int BattleCoreResourcePollDiagnostic(BattleCoreResourceDiagnostic* out);

/* Script diagnostics: every motion-script handler (or frame function) the battle stopped because
   one call ran past its instruction budget; it does not run again in that battle. The engine
   reports these nowhere else. Polled as the resource diagnostics are: oldest first, 1 with the
   entry in out or 0 when there is none (or out is null), strings valid until the following poll,
   past 255 unpolled entries one entry of kind BATTLECORE_SCRIPT_DROPPED. */
#define BATTLECORE_SCRIPT_HANDLER_STOPPED 1
#define BATTLECORE_SCRIPT_DROPPED 2
typedef struct BattleCoreScriptDiagnostic {
    int kind;
    int player;          /* the fighter's player index */
    const char* script;  /* the motion script's name */
    const char* handler; /* the handler's name */
    long long budget;    /* the instructions the call was allowed */
    int frame;           /* the battle frame whose step stopped it */
} BattleCoreScriptDiagnostic;
BATTLECORE_API int BattleCoreScriptPollDiagnostic(BattleCoreScriptDiagnostic* out);

/* Game queries. */
BATTLECORE_API float BattleCoreGameGetRoundTime(void);
BATTLECORE_API float BattleCoreGameGetSpeed(void);
BATTLECORE_API void BattleCoreGameSetSpeed(float speed);
BATTLECORE_API int BattleCoreGameIsStalled(void);
BATTLECORE_API int BattleCoreGameGetWinner(void);
BATTLECORE_API void BattleCoreGameGetSettings(int* out5);
BATTLECORE_API int BattleCoreGameGetRoundNumber(void);
BATTLECORE_API int BattleCoreGameIsBattleActive(void);

/* Player queries (player 0 or 1). */
BATTLECORE_API const void* BattleCorePlayerGetBoneTransforms(int player, int* count_out);
BATTLECORE_API int BattleCorePlayerGetBoneMap(int player, int* buffer, int capacity);
BATTLECORE_API const char* BattleCorePlayerGetBoneName(int player, int bone_index);
/* The fighter's position (x, y, z) into xyz_out; 1 while the player has a fighter, else 0 and
   xyz_out untouched. For hosts without a skeleton, such as headless runners. */
BATTLECORE_API int BattleCorePlayerGetPosition(int player, float* xyz_out);
BATTLECORE_API float BattleCorePlayerGetHp(int player);
BATTLECORE_API float BattleCorePlayerGetMaxHp(int player);
BATTLECORE_API int BattleCorePlayerGetCostumeId(int player);
BATTLECORE_API const void* BattleCorePlayerGetSkillInfo(int player, int slot_index);
BATTLECORE_API int BattleCorePlayerGetSkillCount(int player);
BATTLECORE_API void BattleCorePlayerSetCpuControl(int player, int on);
BATTLECORE_API void BattleCorePlayerChangeCpuAi(int player, int management_group, int action_set);
BATTLECORE_API int BattleCorePlayerIsModelVisible(int player);
BATTLECORE_API int BattleCorePlayerGetSurgeGauge(int player);
BATTLECORE_API int BattleCorePlayerGetSurgeGaugeMax(int player);
BATTLECORE_API int BattleCorePlayerGetComboDamage(int player);
BATTLECORE_API int BattleCorePlayerGetComboValue(int player);
BATTLECORE_API int BattleCorePlayerGetCharacterId(int player);
BATTLECORE_API const void* BattleCorePlayerGetRecordList(int player, int* count_out);
BATTLECORE_API const int* BattleCorePlayerGetIntList(int player, int* count_out);
BATTLECORE_API int BattleCorePlayerIsSurgeBlowReady(int player);
BATTLECORE_API float BattleCorePlayerGetMotionValue(int player);
BATTLECORE_API const unsigned char* BattleCorePlayerGetStatusFlags(int player, int* count_out);
BATTLECORE_API void BattleCorePlayerGetModelBounds(int player, void* record16_out);
BATTLECORE_API int BattleCorePlayerIsModelFlag2(int player);
BATTLECORE_API int BattleCorePlayerGetRoundsWon(int player);
BATTLECORE_API const void* BattleCorePlayerGetBuffInfo(int player, int buff_slot);

/* Versus link. */
/* Chooses the path of the next BattleCoreNetworkCreateManager, once: kind 2 runs the link over the
   host's transport (copied; all four functions must be set, else the call is ignored). Without a
   call, or with kind 0 or any other kind, the manager gets the fixed Bluetooth path, which never
   connects. */
BATTLECORE_API void BattleCoreNetworkSetPathKind(int kind, const BattleCoreNetworkTransport* transport);
BATTLECORE_API void BattleCoreNetworkCreateManager(void);
BATTLECORE_API void BattleCoreNetworkDestroyManager(void);
BATTLECORE_API void BattleCoreNetworkStart(int unused);
BATTLECORE_API void BattleCoreNetworkUpdate(void);
BATTLECORE_API int BattleCoreNetworkIsConnected(int unused);
BATTLECORE_API int BattleCoreNetworkGetSessionState(void);
BATTLECORE_API int BattleCoreNetworkGetPathState(void);
BATTLECORE_API const void* BattleCoreNetworkGetPathData(int index, int* size_out);
BATTLECORE_API void BattleCoreNetworkSetPathData(const void* bytes, int length);
BATTLECORE_API void BattleCoreNetworkBeginOperation(int argument);
BATTLECORE_API void BattleCoreNetworkEndOperation(void);
BATTLECORE_API void BattleCoreNetworkResetPaths(void);
BATTLECORE_API void BattleCoreNetworkSendFreeString(const void* bytes, int length);
BATTLECORE_API const void* BattleCoreNetworkReceiveFreeString(int* flag_out, int* length_out);
BATTLECORE_API void BattleCoreNetworkSendRematch(void);
BATTLECORE_API int BattleCoreNetworkIsRematchAgreed(void);
BATTLECORE_API int BattleCoreNetworkGetStageId(void);
BATTLECORE_API void BattleCoreNetworkCancel(void);
BATTLECORE_API void BattleCoreNetworkDisconnect(void);
BATTLECORE_API void BattleCoreNetworkSetStatusCallback(BattleCoreNetworkStatusCallback fn);
BATTLECORE_API void BattleCoreNetworkSetContext(BattleCoreNetworkReceiveCallback fn);
BATTLECORE_API void BattleCoreNetworkSetDataCallback(BattleCoreNetworkNotifyCallback fn);
/* Every wait of a versus battle for its peer is bounded in time (the monotonic clock, not engine
   steps): waiting for the peer's battle record, for its load, for the rematch answer at the match
   end, for the session's end after a closed link, and in the final state. A wait that runs out
   ends as a closed link does: the status callback hears 99, the link is dropped and the battle
   finishes without a result. The bound is 60,000 ms for each wait; this sets it for the waits that
   follow (a test's short bound, say), and 0 or less restores it. Any time, any manager. */
BATTLECORE_API void BattleCoreNetworkSetWaitLimit(int milliseconds);

/* CPU AI data. */
BATTLECORE_API void BattleCoreSetCpuAiTable(const void* records, int count);
BATTLECORE_API void BattleCoreSetCpuAiManagementTable(const void* records, int count);
BATTLECORE_API void BattleCoreSetCpuAiActionTable(const void* records, int count);
BATTLECORE_API void BattleCoreSetCpuAiParameters(const void* block16);

#ifdef __cplusplus
}
#endif

#endif /* BATTLE_CORE_H */
