/*
 * Forwards the game's calls to the battle engine through a table of C function pointers,
 * converting arguments and results where the two sides differ. Engine calls fetch the active table
 * at the moment of the call, so Install and Restore redirect later calls at once. Out values are
 * received in zeroed locals and then copied to the caller, which gives them a defined value even
 * if the engine writes nothing. The active table and the in-update flag are plain globals of this
 * file without locking, so callers keep to one thread.
 */
#include "game/battle/bridge/battle_core_native.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The list macro that declares the struct's fields also drives these assignments, so a name added
// to the list gets its field and its pointer together. For the name GameGetSpeed the fill macro
// expands to table.GameGetSpeed = &::BattleCoreGameGetSpeed.
BattleCoreEntryPoints makeLibraryTable() {
    BattleCoreEntryPoints table;
#define BATTLE_CORE_TABLE_FILL(Name) table.Name = &::BattleCore##Name;
    BATTLE_CORE_ENTRY_POINTS(BATTLE_CORE_TABLE_FILL)
#undef BATTLE_CORE_TABLE_FILL
    return table;
}

// Filled while this file's statics are initialized. Engine calls belong after that point, because
// the fields start out as null.
const BattleCoreEntryPoints kLibrary = makeLibraryTable();
// Points at the table in use and owns nothing. It holds either the library's table or one that the
// caller of Install keeps alive.
const BattleCoreEntryPoints* active = &kLibrary;
bool inEngineUpdate = false;

// Reads the pointer afresh on each call; holding on to the returned reference across Install or
// Restore would keep using the earlier table.
const BattleCoreEntryPoints& engine() {
    return *active;
}

// Clears the in-update flag however the call ends.
struct UpdateScope {
    // A flag and not a counter: the end of any scope clears it, so it describes one update at a
    // time.
    UpdateScope() { inEngineUpdate = true; }
    ~UpdateScope() { inEngineUpdate = false; }
    // Copying is deleted because the destructor of a copy would clear the flag while the update
    // still runs.
    UpdateScope(const UpdateScope&) = delete;
    UpdateScope& operator=(const UpdateScope&) = delete;
};

// Appends one code point as one to four bytes, the lead byte telling the length and each following
// byte carrying six bits. It does not check for surrogates or values above 0x10FFFF; ToUtf8 passes
// in neither.
void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        // Two bytes carry 11 bits: 0xE9 gives 0xC0 | 3 = C3, then 0x80 | 0x29 = A9.
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        // Three bytes carry 16 bits: 0x20AC gives E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        // Four bytes serve the code points that UTF-16 writes as a surrogate pair: 0x1F600 gives
        // F0 9F 98 80.
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// Stands in for a surrogate without its partner, which has no valid UTF-8 form. It is written as
// the three bytes EF BF BD.
constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

const BattleCoreEntryPoints& BattleCoreNative::Library() {
    return kLibrary;
}

// Keeps the address, not a copy, so the table must outlive its use; a temporary would leave a
// dangling pointer. Entries are called without a null check, so those that will be reached must be
// filled. Starting from a copy of Library() and replacing single entries meets that rule.
void BattleCoreNative::Install(const BattleCoreEntryPoints& table) {
    active = &table;
}

// Goes straight back to the library's table, not to the one installed before: after Install of A
// and then of B, one Restore leads to the library, not to A.
void BattleCoreNative::Restore() {
    active = &kLibrary;
}

bool BattleCoreNative::InEngineUpdate() {
    return inEngineUpdate;
}

// Walks the UTF-16 units once, joining valid surrogate pairs and replacing lone halves, so
// malformed input still yields valid UTF-8. Empty input gives an empty string.
std::string BattleCoreNative::ToUtf8(std::u16string_view characters) {
    std::string out;
    // One byte per unit is exact for ASCII text; other text makes the string grow as needed.
    out.reserve(characters.size());
    for (size_t i = 0; i < characters.size(); ++i) {
        const char16_t unit = characters[i];
        // The bounds test stands before the read of the next unit, so a high surrogate at the very
        // end is not paired with something past the view.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < characters.size() && characters[i + 1] >= 0xDC00 &&
            characters[i + 1] <= 0xDFFF) {
            // Each half carries ten bits above 0x10000. For D83D DE00 this is 0x10000 + (0x3D <<
            // 10) + 0x200 = 0x1F600.
            const char32_t code = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) +
                                  (static_cast<char32_t>(characters[i + 1]) - 0xDC00);
            appendUtf8(out, code);
            // Steps over the low half just used; otherwise the next round would take it for a lone
            // surrogate and add a replacement character.
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            // Only the lone half is replaced, and the unit after it is read on its own: D83D 0041
            // becomes EF BF BD 41.
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

void BattleCoreNative::EngineCreate() {
    engine().EngineCreate();
}
void BattleCoreNative::EngineDestroy() {
    engine().EngineDestroy();
}
void BattleCoreNative::EngineRequestMode(int32_t mode) {
    engine().EngineRequestMode(mode);
}

// Returns the engine's int unchanged, while EngineUpdate reduces it to a bool. Both run through
// here, so the in-update flag is set for either.
int32_t BattleCoreNative::EngineUpdateRaw(int32_t stepFlag, float deltaSeconds) {
    // Must stand before the engine call and live until the return, so that code called back from
    // within the step sees InEngineUpdate() as true.
    const UpdateScope scope;
    return engine().EngineUpdate(stepFlag, 0, deltaSeconds);
}

bool BattleCoreNative::EngineUpdate(int32_t stepFlag, float deltaSeconds) {
    return EngineUpdateRaw(stepFlag, deltaSeconds) != 0;
}

void BattleCoreNative::EngineSetScreenSize(int32_t width, int32_t height) {
    engine().EngineSetScreenSize(width, height);
}

// Hands out position and rotation as the raw bytes of four floats each, with no conversion.
// Whatever the engine does not write arrives as zero.
void BattleCoreNative::EngineGetCameraData(Block16& position, Block16& rotation, float& fieldOfView) {
    float localPosition[4] = {};
    float localRotation[4] = {};
    float localFov = 0.0f;
    engine().EngineGetCameraData(localPosition, localRotation, &localFov);
    // The copies below take the size of the float arrays, so a block of another size would be
    // overrun or partly filled.
    static_assert(sizeof(localPosition) == sizeof(Block16));
    // The engine writes into real float arrays because a byte array need not be aligned for
    // floats; memcpy then moves the bytes without a pointer cast.
    std::memcpy(position.data(), localPosition, sizeof localPosition);
    std::memcpy(rotation.data(), localRotation, sizeof localRotation);
    fieldOfView = localFov;
}

void BattleCoreNative::EngineSendEvent(int32_t messageId, const void* data, int32_t size) {
    engine().EngineSendEvent(messageId, data, size);
}

int32_t BattleCoreNative::EngineIsTaskReadyRaw() {
    return engine().EngineIsTaskReady();
}
bool BattleCoreNative::EngineIsTaskReady() {
    return EngineIsTaskReadyRaw() != 0;
}
void* BattleCoreNative::EngineFindObject(int32_t id) {
    return engine().EngineFindObject(id);
}
void BattleCoreNative::EngineRemoveObject(int32_t id) {
    engine().EngineRemoveObject(id);
}

// The seed is passed along even when fixed is false.
void BattleCoreNative::EngineSetRandomSeed(bool fixed, uint32_t seed) {
    engine().EngineSetRandomSeed(fixed ? 1 : 0, seed);
}

void BattleCoreNative::RegisterInterface(bool asynchronous) {
    engine().RegisterInterface(asynchronous ? 1 : 0);
}
void BattleCoreNative::UnregisterInterface() {
    engine().UnregisterInterface();
}

// This and the setters below pass the function pointer to the active table and remember nothing.
// After Install or Restore the callbacks are not set again by themselves, so a host that needs
// them with the new table has to set them once more.
void BattleCoreNative::SetMessageCallback(BattleCoreMessageCallback callback) {
    engine().SetMessageCallback(callback);
}
void BattleCoreNative::SetReleaseDataCallback(BattleCoreReleaseDataCallback callback) {
    engine().SetReleaseDataCallback(callback);
}
void BattleCoreNative::SetLoadResourceCallback(BattleCoreLoadResourceCallback callback) {
    engine().SetLoadResourceCallback(callback);
}
void BattleCoreNative::SetReleaseEngineResourceCallback(BattleCoreReleaseEngineResourceCallback callback) {
    engine().SetReleaseEngineResourceCallback(callback);
}
void BattleCoreNative::SetGetInputCallback(BattleCoreGetInputCallback callback) {
    engine().SetGetInputCallback(callback);
}
void BattleCoreNative::SetNotifyCallbackA(BattleCoreNotify3Callback callback) {
    engine().SetNotifyCallbackA(callback);
}
void BattleCoreNative::SetNotifyCallbackB(BattleCoreNotify3Callback callback) {
    engine().SetNotifyCallbackB(callback);
}
void BattleCoreNative::SetNotifyCallbackC(BattleCoreNotify3Callback callback) {
    engine().SetNotifyCallbackC(callback);
}
void BattleCoreNative::SetNotifyCallbackD(BattleCoreNotify2Callback callback) {
    engine().SetNotifyCallbackD(callback);
}
void BattleCoreNative::SetFrameBeginCallback(BattleCoreFrameCallback callback) {
    engine().SetFrameBeginCallback(callback);
}
void BattleCoreNative::SetFrameEndCallback(BattleCoreFrameCallback callback) {
    engine().SetFrameEndCallback(callback);
}
void BattleCoreNative::SetNamedValueCallback(BattleCoreNamedValueCallback callback) {
    engine().SetNamedValueCallback(callback);
}
void BattleCoreNative::SetNamedValue2Callback(BattleCoreNamedValue2Callback callback) {
    engine().SetNamedValue2Callback(callback);
}
void BattleCoreNative::SetUnusedCallback(BattleCoreUnusedCallback callback) {
    engine().SetUnusedCallback(callback);
}
void BattleCoreNative::SetEventCallback(BattleCoreEventCallback callback) {
    engine().SetEventCallback(callback);
}

// The name is the engine's own pointer, not a copy, and is null if the engine sets none. All three
// out values are overwritten whatever id comes back.
int32_t BattleCoreNative::PollResourceRequest(int32_t& typeCode, const char*& name, int32_t& flags) {
    int localType = 0;
    const char* localName = nullptr;
    int localFlags = 0;
    const int32_t id = engine().PollResourceRequest(&localType, &localName, &localFlags);
    typeCode = localType;
    name = localName;
    flags = localFlags;
    return id;
}

// Reports the outcome of a request, using the id that PollResourceRequest returned. The status
// passes through unchanged.
void BattleCoreNative::CompleteResourceRequest(int32_t id, int32_t status, std::span<const uint8_t> data,
                                               int32_t length) {
    // The engine copies `length` bytes: never more than the caller's array holds.
    const int32_t available = static_cast<int32_t>(std::min<size_t>(data.size(), INT32_MAX));
    // Empty data goes over as null with length 0. With 100 bytes of data, a length of 250 is cut
    // to 100 and a length of -1 becomes 0.
    engine().CompleteResourceRequest(id, status, data.empty() ? nullptr : data.data(),
                                     std::clamp(length, 0, available));
}

void BattleCoreNative::StopResourceRequests() {
    engine().StopResourceRequests();
}

// Fetches one note per call, so a caller drains them by looping until false.
bool BattleCoreNative::ResourcePollDiagnostic(ResourceNote& note) {
    BattleCoreResourceDiagnostic raw{};
    // Returns before the assignment, so the caller's note keeps its old content when there is
    // nothing to fetch.
    if (engine().ResourcePollDiagnostic(&raw) == 0) return false;
    // Null texts become empty strings, because building a std::string from a null pointer is
    // undefined. The copies let the note outlive the engine's texts.
    note = ResourceNote{raw.kind, raw.type_code, raw.path ? raw.path : "", raw.record ? raw.record : "",
                        raw.reason ? raw.reason : ""};
    return true;
}

// Works like ResourcePollDiagnostic: one entry per call, stop untouched on false, null texts
// turned into empty ones.
bool BattleCoreNative::ScriptPollDiagnostic(ScriptStop& stop) {
    BattleCoreScriptDiagnostic raw{};
    if (engine().ScriptPollDiagnostic(&raw) == 0) return false;
    stop = ScriptStop{raw.kind,   raw.player, raw.script ? raw.script : "", raw.handler ? raw.handler : "",
                      raw.budget, raw.frame};
    return true;
}

// Returns the engine's records without copying them. Count is 0 if the engine does not set it.
const void* BattleCoreNative::PlayerGetBoneTransforms(int32_t player, int32_t& count) {
    int local = 0;
    const void* records = engine().PlayerGetBoneTransforms(player, &local);
    count = local;
    return records;
}

int32_t BattleCoreNative::PlayerGetBoneMap(int32_t player, std::span<int32_t> buffer, int32_t capacity) {
    // The engine writes into a zeroed copy as long as the caller's buffer; it is copied back whole.
    std::vector<int> copy(buffer.size(), 0);
    // An empty buffer reaches the engine as null. The capacity is passed as given, and the
    // engine's result is returned unchanged.
    const int32_t result = engine().PlayerGetBoneMap(player, copy.empty() ? nullptr : copy.data(), capacity);
    // Copies the zeros too, so elements the engine did not write lose their former value.
    for (size_t i = 0; i < buffer.size(); ++i) buffer[i] = copy[i];
    return result;
}

const char* BattleCoreNative::PlayerGetBoneName(int32_t player, int32_t index) {
    return engine().PlayerGetBoneName(player, index);
}

// Position is overwritten even when the result is false, so a caller that wants to keep the last
// known position must pass a separate array.
bool BattleCoreNative::PlayerGetPosition(int32_t player, std::array<float, 3>& position) {
    float local[3] = {};
    const bool found = engine().PlayerGetPosition(player, local) != 0;
    position = {local[0], local[1], local[2]};
    return found;
}

float BattleCoreNative::PlayerGetHp(int32_t player) {
    return engine().PlayerGetHp(player);
}
float BattleCoreNative::PlayerGetMaxHp(int32_t player) {
    return engine().PlayerGetMaxHp(player);
}
int32_t BattleCoreNative::PlayerGetCostumeId(int32_t player) {
    return engine().PlayerGetCostumeId(player);
}
const void* BattleCoreNative::PlayerGetSkillInfo(int32_t player, int32_t index) {
    return engine().PlayerGetSkillInfo(player, index);
}
int32_t BattleCoreNative::PlayerGetSkillCount(int32_t player) {
    return engine().PlayerGetSkillCount(player);
}
void BattleCoreNative::PlayerSetCpuControl(int32_t player, int32_t on) {
    engine().PlayerSetCpuControl(player, on);
}
void BattleCoreNative::PlayerChangeCpuAi(int32_t player, int32_t managementGroup, int32_t actionSet) {
    engine().PlayerChangeCpuAi(player, managementGroup, actionSet);
}
int32_t BattleCoreNative::PlayerIsModelVisible(int32_t player) {
    return engine().PlayerIsModelVisible(player);
}
int32_t BattleCoreNative::PlayerIsModelFlag2(int32_t player) {
    return engine().PlayerIsModelFlag2(player);
}
// Calls the entry named PlayerIsSurgeBlowReady; a fake table must fill that name. The two gauge
// getters below likewise use the SurgeGauge entries.
int32_t BattleCoreNative::PlayerIsGaugeSkillReady(int32_t player) {
    return engine().PlayerIsSurgeBlowReady(player);
}
int32_t BattleCoreNative::PlayerGetGauge(int32_t player) {
    return engine().PlayerGetSurgeGauge(player);
}
int32_t BattleCoreNative::PlayerGetGaugeMax(int32_t player) {
    return engine().PlayerGetSurgeGaugeMax(player);
}
int32_t BattleCoreNative::PlayerGetComboDamage(int32_t player) {
    return engine().PlayerGetComboDamage(player);
}
// Reads the entry called PlayerGetComboValue, so that is the name to look for in the table.
int32_t BattleCoreNative::PlayerGetComboHits(int32_t player) {
    return engine().PlayerGetComboValue(player);
}
int32_t BattleCoreNative::PlayerGetCharacterId(int32_t player) {
    return engine().PlayerGetCharacterId(player);
}
int32_t BattleCoreNative::PlayerGetRoundsWon(int32_t player) {
    return engine().PlayerGetRoundsWon(player);
}

// Served by the PlayerGetRecordList entry. The pointer is the engine's, and count falls back to 0.
const void* BattleCoreNative::PlayerGetEffectRecords(int32_t player, int32_t& count) {
    int local = 0;
    const void* records = engine().PlayerGetRecordList(player, &local);
    count = local;
    return records;
}

// The engine's int pointer is returned as it is, which compiles only where int32_t is int.
const int32_t* BattleCoreNative::PlayerGetIntList(int32_t player, int32_t& count) {
    int local = 0;
    const int* values = engine().PlayerGetIntList(player, &local);
    count = local;
    return values;
}

float BattleCoreNative::PlayerGetMotionValue(int32_t player) {
    return engine().PlayerGetMotionValue(player);
}

const uint8_t* BattleCoreNative::PlayerGetStatusFlags(int32_t player, int32_t& count) {
    int local = 0;
    const unsigned char* flags = engine().PlayerGetStatusFlags(player, &local);
    count = local;
    return flags;
}

// The engine fills a zeroed local block, so the caller's bounds never keep bytes from an earlier
// call.
void BattleCoreNative::PlayerGetModelBounds(int32_t player, Block16& bounds) {
    Block16 local{};
    engine().PlayerGetModelBounds(player, local.data());
    bounds = local;
}

const void* BattleCoreNative::PlayerGetBuffInfo(int32_t player, int32_t index) {
    return engine().PlayerGetBuffInfo(player, index);
}

float BattleCoreNative::GameGetRoundTime() {
    return engine().GameGetRoundTime();
}
float BattleCoreNative::GameGetSpeed() {
    return engine().GameGetSpeed();
}
void BattleCoreNative::GameSetSpeed(float speed) {
    engine().GameSetSpeed(speed);
}
// Answers with the engine's GameIsStalled result, as a raw int that the caller compares itself.
int32_t BattleCoreNative::GameIsPhaseDone() {
    return engine().GameIsStalled();
}
int32_t BattleCoreNative::GameGetWinner() {
    return engine().GameGetWinner();
}
int32_t BattleCoreNative::GameGetRoundNumber() {
    return engine().GameGetRoundNumber();
}
int32_t BattleCoreNative::GameIsBattleActive() {
    return engine().GameIsBattleActive();
}

void BattleCoreNative::GameGetSettings(std::array<int32_t, 5>& settings) {
    // Five ints here match the five elements of the caller's array; the two sizes have to change
    // together.
    int local[5] = {};
    engine().GameGetSettings(local);
    for (size_t i = 0; i < settings.size(); ++i) settings[i] = local[i];
}

// Call it before NetworkCreateManager, since the choice applies to the next manager created.
void BattleCoreNative::NetworkSetPathKind(int32_t kind, const BattleCoreNetworkTransport* transport) {
    engine().NetworkSetPathKind(kind, transport);
}
void BattleCoreNative::NetworkCreateManager() {
    engine().NetworkCreateManager();
}
void BattleCoreNative::NetworkDestroyManager() {
    engine().NetworkDestroyManager();
}
void BattleCoreNative::NetworkStart() {
    engine().NetworkStart(0);
}
void BattleCoreNative::NetworkUpdate() {
    engine().NetworkUpdate();
}
int32_t BattleCoreNative::NetworkGetState() {
    return engine().NetworkGetState();
}
int32_t BattleCoreNative::NetworkGetSessionState() {
    return engine().NetworkGetSessionState();
}
int32_t BattleCoreNative::NetworkGetPathState() {
    return engine().NetworkGetPathState();
}
int32_t BattleCoreNative::NetworkGetStageId() {
    return engine().NetworkGetStageId();
}

// The size is 0 unless the engine writes one, and the data stays in the engine's memory.
const void* BattleCoreNative::NetworkGetPathData(int32_t index, int32_t& size) {
    int local = 0;
    const void* data = engine().NetworkGetPathData(index, &local);
    size = local;
    return data;
}

// The converted bytes live only until this call returns. The length counts bytes, not characters:
// a single 0x00E9 unit is sent as length 2.
void BattleCoreNative::NetworkSetPathData(std::u16string_view characters) {
    const std::string bytes = ToUtf8(characters);
    engine().NetworkSetPathData(bytes.data(), static_cast<int>(bytes.size()));
}

void BattleCoreNative::NetworkSetPathData(std::string_view utf8) {
    // The length goes along because a string_view need not end in a zero byte.
    engine().NetworkSetPathData(utf8.data(), static_cast<int>(utf8.size()));
}

void BattleCoreNative::NetworkBeginOperation(int32_t peerIndex) {
    engine().NetworkBeginOperation(peerIndex);
}
void BattleCoreNative::NetworkEndOperation() {
    engine().NetworkEndOperation();
}
void BattleCoreNative::NetworkResetPaths() {
    engine().NetworkResetPaths();
}
int32_t BattleCoreNative::NetworkIsConnected() {
    return engine().NetworkIsConnected(0);
}

void BattleCoreNative::NetworkSendFreeString(std::u16string_view characters) {
    const std::string bytes = ToUtf8(characters);
    engine().NetworkSendFreeString(bytes.data(), static_cast<int>(bytes.size()));
}

void BattleCoreNative::NetworkSendFreeString(std::string_view utf8) {
    engine().NetworkSendFreeString(utf8.data(), static_cast<int>(utf8.size()));
}

// Flag and length both start at 0, so they are defined even when nothing was received.
const void* BattleCoreNative::NetworkReceiveFreeString(int32_t& flag, int32_t& length) {
    int localFlag = 0;
    int localLength = 0;
    const void* data = engine().NetworkReceiveFreeString(&localFlag, &localLength);
    flag = localFlag;
    length = localLength;
    return data;
}

void BattleCoreNative::NetworkSendRematch() {
    engine().NetworkSendRematch();
}
int32_t BattleCoreNative::NetworkIsRematchAgreed() {
    return engine().NetworkIsRematchAgreed();
}
void BattleCoreNative::NetworkDisconnect() {
    engine().NetworkDisconnect();
}
void BattleCoreNative::NetworkCancel() {
    engine().NetworkCancel();
}
void BattleCoreNative::NetworkSetStatusCallback(BattleCoreNetworkStatusCallback callback) {
    engine().NetworkSetStatusCallback(callback);
}
// Takes the receive callback despite its name, while NetworkSetDataCallback takes the notify
// callback.
void BattleCoreNative::NetworkSetContext(BattleCoreNetworkReceiveCallback callback) {
    engine().NetworkSetContext(callback);
}
void BattleCoreNative::NetworkSetDataCallback(BattleCoreNetworkNotifyCallback callback) {
    engine().NetworkSetDataCallback(callback);
}
void BattleCoreNative::NetworkSetWaitLimit(int32_t milliseconds) {
    engine().NetworkSetWaitLimit(milliseconds);
}

// Only the address is passed, with no size, so the block must be complete before the call.
void BattleCoreNative::SetCpuAiParameters(const void* block16) {
    engine().SetCpuAiParameters(block16);
}
// Here and in the two setters below, pointer and count go over unchecked and must describe the
// same array; nothing is copied on this side.
void BattleCoreNative::SetCpuAiTable(const void* records, int32_t count) {
    engine().SetCpuAiTable(records, count);
}
void BattleCoreNative::SetCpuAiManagementTable(const void* records, int32_t count) {
    engine().SetCpuAiManagementTable(records, count);
}
void BattleCoreNative::SetCpuAiActionTable(const void* records, int32_t count) {
    engine().SetCpuAiActionTable(records, count);
}
