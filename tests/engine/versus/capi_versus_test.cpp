/*
 * Drives the C entry points for versus play and CPU data and checks what they leave in two
 * singletons, the network manager and the common resource set. Network entries pass their call to
 * the manager if there is one and otherwise answer defaults, and only the create entry makes one.
 * The CPU entries differ: they create the resource set and its data on demand. The fixtures
 * destroy the singletons before and after each test, so no state passes from one test to the next.
 * The CPU tests hand over packed bytes whose record sizes must match the strides the entries read
 * with.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "capi/battle_core.h"
#include "fighter/common_resource_set.h"
#include "presentation/event_manager.h"
#include "versus/cpu_ai_data_resource.h"
#include "versus/network_game_manager.h"

namespace {

using ::testing::ElementsAre;

// Global because the entry takes a plain function pointer, which cannot carry a test object. SetUp
// clears it.
std::vector<int> g_statusCalls;
void recordStatus(int status) {
    g_statusCalls.push_back(status);
}
// Only the addresses of these two matter: tests compare them with the pointers the manager stored.
void ignoreData(const void*, int) {}
void ignoreNotify() {}

class VersusEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The manager goes first, as its handlers may still be registered with the event manager
        // and are removed when it is destroyed.
        NetworkGameManager::destroyInstance();
        EventManager::destroyInstance();
        // Must exist before a test calls RegisterDelegate. The pointer owns nothing and ends with
        // destroyInstance in TearDown.
        events = EventManager::createInstance();
        g_statusCalls.clear();
    }
    void TearDown() override {
        NetworkGameManager::destroyInstance();
        EventManager::destroyInstance();
    }

    EventManager* events = nullptr;
};

TEST_F(VersusEntryTest, EntriesWithoutManagerAnswerTheirDefaults) {
    // These entries return nothing, so the test is that they come back without a manager and that
    // none has been created by the end.
    BattleCoreNetworkStart(0);
    BattleCoreNetworkUpdate();
    BattleCoreNetworkSetPathData("ab", 2);
    BattleCoreNetworkBeginOperation(1);
    BattleCoreNetworkEndOperation();
    BattleCoreNetworkResetPaths();
    BattleCoreNetworkSendFreeString("hi", 2);
    BattleCoreNetworkSendRematch();
    BattleCoreNetworkCancel();
    BattleCoreNetworkDisconnect();
    BattleCoreNetworkSetContext(ignoreData);
    BattleCoreNetworkSetDataCallback(ignoreNotify);
    BattleCoreNetworkDestroyManager();

    EXPECT_EQ(BattleCoreNetworkIsConnected(0), 0);
    EXPECT_EQ(BattleCoreNetworkGetSessionState(), 0);
    EXPECT_EQ(BattleCoreNetworkGetPathState(), 0);
    EXPECT_EQ(BattleCoreNetworkIsRematchAgreed(), 0);
    EXPECT_EQ(BattleCoreNetworkGetStageId(), 0);

    // Starts at 9, so that a 0 afterwards proves the entry wrote the size. The data pointer is
    // non-null even for size 0, and the size argument itself may be null.
    int size = 9;
    EXPECT_NE(BattleCoreNetworkGetPathData(0, &size), nullptr);
    EXPECT_EQ(size, 0);
    EXPECT_NE(BattleCoreNetworkGetPathData(0, nullptr), nullptr);

    int flag = 9, length = 9;
    EXPECT_NE(BattleCoreNetworkReceiveFreeString(&flag, &length), nullptr);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(length, 0);
    EXPECT_NE(BattleCoreNetworkReceiveFreeString(nullptr, nullptr), nullptr);

    EXPECT_EQ(NetworkGameManager::getInstance(), nullptr) << "no entry but the create one makes a manager";
}

TEST_F(VersusEntryTest, StatusCallbackNeedsAManagerAndIsCalledOnceWithFour) {
    // Without a manager the callback is dropped, not kept for a later one: the host has to set it
    // again once a manager exists.
    BattleCoreNetworkSetStatusCallback(recordStatus);
    EXPECT_THAT(g_statusCalls, ::testing::IsEmpty());
    NetworkGameManager* manager = NetworkGameManager::createInstance(0);
    EXPECT_EQ(manager->statusCallback, nullptr) << "nothing was stored before the manager existed";

    // The status 4 arrives from within the call that stores the callback, so a host must be ready
    // for it before this returns.
    BattleCoreNetworkSetStatusCallback(recordStatus);
    EXPECT_THAT(g_statusCalls, ElementsAre(4));
    EXPECT_EQ(manager->statusCallback, &recordStatus);

    // Null removes the callback and reports nothing, so the log still holds the single 4.
    BattleCoreNetworkSetStatusCallback(nullptr);
    EXPECT_EQ(manager->statusCallback, nullptr);
    EXPECT_THAT(g_statusCalls, ElementsAre(4));
}

TEST_F(VersusEntryTest, HostCallbacksGoToTheManager) {
    NetworkGameManager* manager = NetworkGameManager::createInstance(0);
    // The entry names do not match the fields: SetContext fills dataCallback, and SetDataCallback
    // fills matchEndCallback.
    BattleCoreNetworkSetContext(ignoreData);
    BattleCoreNetworkSetDataCallback(ignoreNotify);
    EXPECT_EQ(manager->dataCallback, &ignoreData);
    EXPECT_EQ(manager->matchEndCallback, &ignoreNotify);
}

TEST_F(VersusEntryTest, CreateManagerReplacesALocalOneWithANetworkOne) {
    // Registers two handlers, so that the count of 0 later shows the old manager was destroyed and
    // not merely replaced in the instance pointer.
    NetworkGameManager::createInstance(0)->RegisterDelegate();
    ASSERT_EQ(events->handlerCount(), 2u);

    BattleCoreNetworkCreateManager();
    NetworkGameManager* manager = NetworkGameManager::getInstance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->managerType(), NetworkGameManager::kTypeNetwork);
    EXPECT_EQ(events->handlerCount(), 0u) << "the local manager's handlers went with it";
    // A new network manager is not connected yet, while a local one reports 1 as soon as it has
    // been set up.
    EXPECT_EQ(BattleCoreNetworkIsConnected(0), 0);

    BattleCoreNetworkDestroyManager();
    EXPECT_EQ(NetworkGameManager::getInstance(), nullptr);
}

TEST_F(VersusEntryTest, LocalManagerAnswersThroughTheEntries) {
    NetworkGameManager::createInstance(0)->RegisterDelegate();
    // Event 7 carries two int32 values, and the first becomes the stage id. The manager hears it
    // only because RegisterDelegate ran before the dispatch.
    const int32_t stage[2] = {14, 2};
    events->dispatch(7, stage, sizeof(stage));

    BattleCoreNetworkUpdate();
    EXPECT_EQ(BattleCoreNetworkIsConnected(0), 1);
    EXPECT_EQ(BattleCoreNetworkGetStageId(), 14);
    EXPECT_EQ(BattleCoreNetworkGetSessionState(), 0);

    int flag = 9, length = 9;
    const void* text = BattleCoreNetworkReceiveFreeString(&flag, &length);
    EXPECT_NE(text, nullptr);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(length, 0);
}

// Cancel acts only on a network-kind manager, disconnect on either; both close the session, which
// drops the host callbacks.
struct StopCase {
    // Becomes part of the test name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    int32_t type;
    void (*entry)();
    bool stops;
};

class VersusStopTest : public VersusEntryTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(VersusStopTest, SetsTheStopFlagAndClosesTheSession) {
    const StopCase& c = GetParam();
    NetworkGameManager* manager = NetworkGameManager::createInstance(c.type);
    // Both callbacks are set before the entry runs, so that the checks can tell a closed session,
    // where they are null, from an untouched one.
    BattleCoreNetworkSetStatusCallback(recordStatus);
    BattleCoreNetworkSetContext(ignoreData);
    c.entry();
    EXPECT_EQ(manager->stopFlag, c.stops);
    EXPECT_EQ(manager->statusCallback == nullptr, c.stops);
    EXPECT_EQ(manager->dataCallback == nullptr, c.stops);
    // Stopping never removes the manager. The host still has to destroy it through its own entry.
    EXPECT_EQ(NetworkGameManager::getInstance(), manager);
}

INSTANTIATE_TEST_SUITE_P(Entries, VersusStopTest,
                         ::testing::Values(StopCase{"CancelLocal", 0, BattleCoreNetworkCancel, false},
                                           StopCase{"CancelNetwork", 1, BattleCoreNetworkCancel, true},
                                           StopCase{"DisconnectLocal", 0, BattleCoreNetworkDisconnect, true},
                                           StopCase{"DisconnectNetwork", 1, BattleCoreNetworkDisconnect,
                                                    true}),
                         [](const ::testing::TestParamInfo<StopCase>& info) { return info.param.name; });

// Little-endian int32 records of a given size, zero-padded.
std::vector<uint8_t> pack(size_t recordSize, std::initializer_list<std::vector<int32_t>> records) {
    // Record n starts at n * recordSize: pack(36, {{10, 4}, {11, -1}}) gives 72 bytes with the
    // second id at byte 36. The words of a record must fit into recordSize, or the copy runs into
    // the next record or past the end.
    std::vector<uint8_t> bytes(recordSize * records.size(), 0);
    size_t at = 0;
    for (const std::vector<int32_t>& words : records) {
        std::memcpy(bytes.data() + at, words.data(), words.size() * sizeof(int32_t));
        at += recordSize;
    }
    return bytes;
}

class CpuAiEntryTest : public ::testing::Test {
protected:
    // Destroyed up front too, so that a test can see whether an entry creates the set itself.
    void SetUp() override { CommonResourceSet::destroyInstance(); }
    void TearDown() override { CommonResourceSet::destroyInstance(); }
};

TEST_F(CpuAiEntryTest, TableBeforeTheEngineCreatesTheCommonSet) {
    ASSERT_EQ(CommonResourceSet::getInstance(), nullptr);
    // Three words make up the 12 bytes. The first is the id used as the table's key, the second
    // the keys.
    const auto commands = pack(12, {{3, 0x40, -1}});
    BattleCoreSetCpuAiTable(commands.data(), 1);

    CommonResourceSet* set = CommonResourceSet::getInstance();
    ASSERT_NE(set, nullptr);
    ASSERT_NE(set->cpuAiData, nullptr);
    ASSERT_EQ(set->cpuAiData->commandTable().count(3), 1u);
    EXPECT_EQ(set->cpuAiData->commandTable().at(3).keys, 0x40u);
}

TEST_F(CpuAiEntryTest, EachEntryFillsItsOwnTableWithItsRecordSize) {
    // Two records each: a wrong stride or a crossed table shows in the second key.
    const auto commands = pack(12, {{1, 0x1, -1}, {2, 0x2, -1}});
    const auto actions = pack(36, {{10, 4}, {11, -1}});
    const auto management = pack(84, {{20, 6}, {21, 6}});
    const CpuAIParameters parameters{3.5f, 1, 9, 50};
    BattleCoreSetCpuAiTable(commands.data(), 2);
    // The names are crossed here as well: the management entry takes the 36-byte action records,
    // and the action entry below takes the 84-byte management records. The lookups of 11 and 21
    // would fail if they were swapped.
    BattleCoreSetCpuAiManagementTable(actions.data(), 2);
    BattleCoreSetCpuAiActionTable(management.data(), 2);
    BattleCoreSetCpuAiParameters(&parameters);

    const CpuAIDataResource& data = *CommonResourceSet::getInstance()->cpuAiData;
    EXPECT_EQ(data.commandTable().size(), 2u);
    EXPECT_EQ(data.commandTable().count(2), 1u);
    // Record 11 carries set -1 and is found too, since -1 belongs to any set.
    EXPECT_EQ(data.findByActionSet(4).size(), 2u);
    EXPECT_EQ(data.actionTable().count(11), 1u);
    EXPECT_EQ(data.findByManagementGroup(6).size(), 2u);
    EXPECT_EQ(data.managementTable().count(21), 1u);
    EXPECT_EQ(data.parameters().distance, 3.5f);
    EXPECT_EQ(data.parameters().roomReactionPercent, 50);
}

TEST_F(CpuAiEntryTest, ReusesTheSetAndItsData) {
    CommonResourceSet* set = CommonResourceSet::createInstance();
    ASSERT_EQ(set->cpuAiData, nullptr);
    BattleCoreSetCpuAiParameters(nullptr);
    ASSERT_NE(set->cpuAiData, nullptr) << "an empty one is made even for a null block";
    // A second owner, kept to show below that later entries fill this same object. Whoever already
    // holds the data sees the new tables.
    std::shared_ptr<CpuAIDataResource> data = set->cpuAiData;

    // Only the id is given; the padding leaves the other words 0.
    const auto commands = pack(12, {{5}});
    BattleCoreSetCpuAiTable(commands.data(), 1);
    // A null table is not read, whatever count comes with it, and leaves the action table empty.
    BattleCoreSetCpuAiManagementTable(nullptr, 4);
    EXPECT_EQ(CommonResourceSet::getInstance(), set);
    EXPECT_EQ(set->cpuAiData, data);
    EXPECT_EQ(data->commandTable().size(), 1u);
    EXPECT_TRUE(data->actionTable().empty());
}

}  // namespace
