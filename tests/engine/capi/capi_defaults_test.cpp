// Every entry point answers its documented default while no engine (or manager) exists.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "battle_core.h"

namespace {

// One entry point by its name without the BattleCore prefix, and a call that checks its answer. A
// case with no expectation in it passes if the call returns.
struct DefaultCase {
    std::string entry;
    std::function<void()> check;
};

// A start value for out-parameters that is none of the defaults. If it is still there after a
// call, the entry point did not write the parameter.
constexpr int kSentinel = 0x7EADBEEF;

std::vector<DefaultCase> defaultCases() {
    // Shared check for the getters that return a list and its length: the list must be null, and
    // the count must be written as 0 and not left alone. The cases capture this lambda by copy
    // because they run after defaultCases has returned, when a reference to it would dangle.
    auto countIsZero = [](auto call) {
        int count = kSentinel;
        EXPECT_EQ(call(&count), nullptr);
        EXPECT_EQ(count, 0);
    };
    return {
        {"EngineUpdate", [] { EXPECT_EQ(BattleCoreEngineUpdate(0, 0, 1.0f), 0); }},
        {"EngineIsTaskReady", [] { EXPECT_EQ(BattleCoreEngineIsTaskReady(), 0); }},
        {"EngineSetScreenSize", [] { BattleCoreEngineSetScreenSize(1, 1); }},
        {"EngineRequestMode", [] { BattleCoreEngineRequestMode(4); }},
        {"EngineSendEvent", [] { BattleCoreEngineSendEvent(2, nullptr, 0); }},
        {"EngineGetCameraData",
         [] {
             // The camera getter leaves its outputs as they were, so a caller without an engine
             // keeps the values it passed in. The 9s show that nothing was written.
             float pos[4] = {9, 9, 9, 9}, rot[4] = {9, 9, 9, 9}, fov = 9;
             BattleCoreEngineGetCameraData(pos, rot, &fov);
             EXPECT_EQ(pos[0], 9);
             EXPECT_EQ(rot[3], 9);
             EXPECT_EQ(fov, 9);
         }},
        {"EngineFindObject", [] { EXPECT_EQ(BattleCoreEngineFindObject(1), nullptr); }},
        {"EngineRemoveObject", [] { BattleCoreEngineRemoveObject(1); }},
        {"NetworkGetState", [] { EXPECT_EQ(BattleCoreNetworkGetState(), -1); }},
        {"PollResourceRequest",
         [] {
             // Unlike the camera getter, this one writes its outputs even with nothing to report.
             // The path starts as "x" so that the null can be seen to come from the call.
             int type = kSentinel, priority = kSentinel;
             const char* path = "x";
             EXPECT_EQ(BattleCorePollResourceRequest(&type, &path, &priority), -1);
             EXPECT_EQ(type, 0);
             EXPECT_EQ(path, nullptr);
             EXPECT_EQ(priority, 0);
             // Each out-parameter may be null; the return value alone then says there is no
             // request.
             EXPECT_EQ(BattleCorePollResourceRequest(nullptr, nullptr, nullptr), -1);
         }},
        {"CompleteResourceRequest", [] { BattleCoreCompleteResourceRequest(0, 0, "abc", 3); }},
        {"StopResourceRequests", [] { BattleCoreStopResourceRequests(); }},
        {"GameGetRoundTime", [] { EXPECT_EQ(BattleCoreGameGetRoundTime(), -1.0f); }},
        {"GameGetSpeed", [] { EXPECT_EQ(BattleCoreGameGetSpeed(), 1.0f); }},
        {"GameSetSpeed", [] { BattleCoreGameSetSpeed(0.5f); }},
        {"GameIsStalled", [] { EXPECT_EQ(BattleCoreGameIsStalled(), 0); }},
        {"GameGetWinner", [] { EXPECT_EQ(BattleCoreGameGetWinner(), -1); }},
        {"GameGetSettings",
         [] {
             // All five integers are cleared, so old values in the caller's record do not survive
             // the call. A null record is accepted too.
             int record[5] = {1, 2, 3, 4, 5};
             BattleCoreGameGetSettings(record);
             for (int v : record) EXPECT_EQ(v, 0);
             BattleCoreGameGetSettings(nullptr);
         }},
        {"GameGetRoundNumber", [] { EXPECT_EQ(BattleCoreGameGetRoundNumber(), 0); }},
        {"GameIsBattleActive", [] { EXPECT_EQ(BattleCoreGameIsBattleActive(), 0); }},
        {"PlayerGetBoneTransforms", [=] { countIsZero([](int* c) { return BattleCorePlayerGetBoneTransforms(0, c); }); }},
        {"PlayerGetBoneMap",
         [] {
             // The returned 0 is the answer here, and the buffer keeps its contents, so a caller
             // must look at the result before using the entries.
             int buffer[4] = {7, 7, 7, 7};
             EXPECT_EQ(BattleCorePlayerGetBoneMap(0, buffer, 4), 0);
             EXPECT_EQ(buffer[0], 7);
         }},
        {"PlayerGetBoneName", [] { EXPECT_EQ(BattleCorePlayerGetBoneName(0, 0), nullptr); }},
        {"PlayerGetHp", [] { EXPECT_EQ(BattleCorePlayerGetHp(0), 0.0f); }},
        {"PlayerGetPosition", [] {
             // 0 means no position was given, and the coordinates stay as they were. A null
             // pointer gives the same 0.
             float xyz[3] = {7.0f, 7.0f, 7.0f};
             EXPECT_EQ(BattleCorePlayerGetPosition(0, xyz), 0);
             EXPECT_EQ(xyz[0], 7.0f);
             EXPECT_EQ(BattleCorePlayerGetPosition(0, nullptr), 0);
         }},
        {"PlayerGetMaxHp", [] { EXPECT_EQ(BattleCorePlayerGetMaxHp(1), 0.0f); }},
        {"PlayerGetCostumeId", [] { EXPECT_EQ(BattleCorePlayerGetCostumeId(0), 0); }},
        {"PlayerGetSkillInfo", [] { EXPECT_EQ(BattleCorePlayerGetSkillInfo(0, 0), nullptr); }},
        {"PlayerGetSkillCount", [] { EXPECT_EQ(BattleCorePlayerGetSkillCount(0), 0); }},
        {"PlayerSetCpuControl", [] { BattleCorePlayerSetCpuControl(0, 1); }},
        {"PlayerChangeCpuAi", [] { BattleCorePlayerChangeCpuAi(0, 1, 1); }},
        {"PlayerIsModelVisible", [] { EXPECT_EQ(BattleCorePlayerIsModelVisible(0), 0); }},
        {"PlayerGetSurgeGauge", [] { EXPECT_EQ(BattleCorePlayerGetSurgeGauge(0), 0); }},
        {"PlayerGetSurgeGaugeMax", [] { EXPECT_EQ(BattleCorePlayerGetSurgeGaugeMax(0), -1); }},
        {"PlayerGetComboDamage", [] { EXPECT_EQ(BattleCorePlayerGetComboDamage(0), 0); }},
        {"PlayerGetComboValue", [] { EXPECT_EQ(BattleCorePlayerGetComboValue(0), 0); }},
        {"PlayerGetCharacterId", [] { EXPECT_EQ(BattleCorePlayerGetCharacterId(0), -1); }},
        {"PlayerGetRecordList", [=] { countIsZero([](int* c) { return BattleCorePlayerGetRecordList(0, c); }); }},
        {"PlayerGetIntList", [=] { countIsZero([](int* c) { return BattleCorePlayerGetIntList(0, c); }); }},
        {"PlayerIsSurgeBlowReady", [] { EXPECT_EQ(BattleCorePlayerIsSurgeBlowReady(0), 0); }},
        {"PlayerGetMotionValue", [] { EXPECT_EQ(BattleCorePlayerGetMotionValue(0), 0.0f); }},
        {"PlayerGetStatusFlags", [=] { countIsZero([](int* c) { return BattleCorePlayerGetStatusFlags(0, c); }); }},
        {"PlayerGetModelBounds",
         [] {
             // There is no return value to test, so the fill pattern is the sign that the record
             // was left untouched.
             unsigned char record[16];
             std::memset(record, 0xAB, sizeof(record));
             BattleCorePlayerGetModelBounds(0, record);
             EXPECT_EQ(record[0], 0xAB);
         }},
        {"PlayerIsModelFlag2", [] { EXPECT_EQ(BattleCorePlayerIsModelFlag2(0), 0); }},
        {"PlayerGetRoundsWon", [] { EXPECT_EQ(BattleCorePlayerGetRoundsWon(0), 0); }},
        {"PlayerGetBuffInfo", [] { EXPECT_EQ(BattleCorePlayerGetBuffInfo(0, 0), nullptr); }},
        {"NetworkDestroyManager", [] { BattleCoreNetworkDestroyManager(); }},
        {"NetworkStart", [] { BattleCoreNetworkStart(0); }},
        {"NetworkUpdate", [] { BattleCoreNetworkUpdate(); }},
        {"NetworkIsConnected", [] { EXPECT_EQ(BattleCoreNetworkIsConnected(0), 0); }},
        {"NetworkGetSessionState", [] { EXPECT_EQ(BattleCoreNetworkGetSessionState(), 0); }},
        {"NetworkGetPathState", [] { EXPECT_EQ(BattleCoreNetworkGetPathState(), 0); }},
        {"NetworkGetPathData",
         [] {
             // The pointer is not null even when there is no data, unlike the list getters, which
             // return null. The size, written as 0, is what tells a caller that there is nothing
             // to read.
             int size = kSentinel;
             EXPECT_NE(BattleCoreNetworkGetPathData(0, &size), nullptr);
             EXPECT_EQ(size, 0);
         }},
        {"NetworkSetPathData", [] { BattleCoreNetworkSetPathData("ab", 2); }},
        {"NetworkBeginOperation", [] { BattleCoreNetworkBeginOperation(1); }},
        {"NetworkEndOperation", [] { BattleCoreNetworkEndOperation(); }},
        {"NetworkResetPaths", [] { BattleCoreNetworkResetPaths(); }},
        {"NetworkSendFreeString", [] { BattleCoreNetworkSendFreeString("ab", 2); }},
        {"NetworkReceiveFreeString",
         [] {
             // As with the path data, the text pointer is valid while flag and length are both
             // written as 0.
             int flag = kSentinel, length = kSentinel;
             EXPECT_NE(BattleCoreNetworkReceiveFreeString(&flag, &length), nullptr);
             EXPECT_EQ(flag, 0);
             EXPECT_EQ(length, 0);
         }},
        {"NetworkSendRematch", [] { BattleCoreNetworkSendRematch(); }},
        {"NetworkIsRematchAgreed", [] { EXPECT_EQ(BattleCoreNetworkIsRematchAgreed(), 0); }},
        {"NetworkGetStageId", [] { EXPECT_EQ(BattleCoreNetworkGetStageId(), 0); }},
        {"NetworkCancel", [] { BattleCoreNetworkCancel(); }},
        {"NetworkDisconnect", [] { BattleCoreNetworkDisconnect(); }},
        {"NetworkSetStatusCallback", [] { BattleCoreNetworkSetStatusCallback([](int) { ADD_FAILURE(); }); }},
        {"NetworkSetContext", [] { BattleCoreNetworkSetContext([](const void*, int) {}); }},
        {"NetworkSetDataCallback", [] { BattleCoreNetworkSetDataCallback([] {}); }},
    };
}

// Runs the whole list. The expectations in the cases are not fatal, so one wrong default does not
// hide the ones after it.
void runDefaults(const char* when) {
    for (const DefaultCase& c : defaultCases()) {
        // A failure is reported with the moment and the full entry name, for example "before
        // create: BattleCoreEngineUpdate".
        SCOPED_TRACE(std::string(when) + ": BattleCore" + c.entry);
        c.check();
    }
}

// The first pass needs a state with no engine and no manager. The second repeats it after a create
// and a destroy, so an entry point that still answered from something the destroyed engine left
// behind would fail there.
TEST(CapiDefaults, EveryEntryAnswersItsDefaultBeforeCreateAndAfterDestroy) {
    runDefaults("before create");
    BattleCoreEngineCreate();
    BattleCoreEngineDestroy();
    runDefaults("after destroy");
}

// An engine exists here, so the defaults come from the player index itself. 2 is the first index
// past the valid pair, -1 lies below it and 100 far above.
TEST(CapiDefaults, PlayerQueriesOutsideZeroAndOneAnswerDefaultsInBattleMode) {
    BattleCoreEngineCreate();
    BattleCoreEngineRequestMode(5);
    for (int index : {2, -1, 100}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(BattleCorePlayerGetHp(index), 0.0f);
        EXPECT_EQ(BattleCorePlayerGetCharacterId(index), -1);
        EXPECT_EQ(BattleCorePlayerGetSurgeGaugeMax(index), -1);
        int count = kSentinel;
        // The list getters keep their rule for a bad index as well: a null list and a count
        // written as 0.
        EXPECT_EQ(BattleCorePlayerGetStatusFlags(index, &count), nullptr);
        EXPECT_EQ(count, 0);
    }
    BattleCoreEngineDestroy();
}

// Follows the state value through a manager's life. -1 means there is no manager, while 0 comes
// from an existing one, so a caller must not treat the two alike.
TEST(CapiDefaults, NetworkStateIsMinusOneWithEngineButNoManager) {
    BattleCoreEngineCreate();
    EXPECT_EQ(BattleCoreNetworkGetState(), -1);
    BattleCoreEngineRequestMode(5);  // a local battle creates a local manager on side 0
    EXPECT_EQ(BattleCoreNetworkGetState(), 0);
    // Leaving the battle mode takes the local manager with it while the engine stays, and the
    // state is -1 again.
    BattleCoreEngineRequestMode(-1);
    EXPECT_EQ(BattleCoreNetworkGetState(), -1);
    BattleCoreEngineDestroy();
}

}  // namespace

namespace {

// A versus battle's manager outlives the battle for a rematch; one the battle made for itself ends
// with the engine, so the next engine's local battle does not wait on a peer through it.
TEST(CapiEngineLifetime, AVersusManagerTheBattleMadeEndsWithTheEngineAndTheHostsStays) {
    // First half: no manager exists beforehand, so the battle has to make its own.
    BattleCoreEngineCreate();
    BattleCoreEngineRequestMode(2);
    // One update of a sixtieth of a second, so that the mode has run before the manager is looked
    // at.
    BattleCoreEngineUpdate(0, 0, 1.0f / 60.0f);
    EXPECT_NE(BattleCoreNetworkGetState(), -1) << "mode 2 runs on a versus manager";
    BattleCoreEngineDestroy();
    BattleCoreEngineCreate();
    // Asked on a new engine before a mode is requested, so a manager found here could only come
    // from the engine just destroyed.
    EXPECT_EQ(BattleCoreNetworkGetState(), -1) << "no manager left from the engine before";
    // The second engine's local battle gets a manager of its own and reports side 0, with nothing
    // of the versus battle in it.
    BattleCoreEngineRequestMode(5);
    BattleCoreEngineUpdate(0, 0, 1.0f / 60.0f);
    EXPECT_EQ(BattleCoreNetworkGetState(), 0) << "a local battle on side 0";
    BattleCoreEngineDestroy();

    // Second half: the host makes the manager before the engine exists, and the versus battle runs
    // with it already there. The same create, update and destroy steps follow, but this time the
    // manager must still be there afterwards.
    BattleCoreNetworkCreateManager();
    BattleCoreEngineCreate();
    BattleCoreEngineRequestMode(2);
    BattleCoreEngineUpdate(0, 0, 1.0f / 60.0f);
    BattleCoreEngineDestroy();
    BattleCoreEngineCreate();
    EXPECT_NE(BattleCoreNetworkGetState(), -1) << "the host's manager is the host's to end";
    BattleCoreEngineDestroy();
    // Destroying the engine does not end the host's manager, so the test has to. Otherwise it
    // would stay for the tests that run later in the same process and expect none.
    BattleCoreNetworkDestroyManager();
}

}  // namespace
