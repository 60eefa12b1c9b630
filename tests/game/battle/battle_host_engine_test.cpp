// The host with the real engine in its initialisation mode: the common data requests are answered
// from the build's packs through the resource loop while the engine's loader threads wait on them.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game/battle/battle_resource_loop.h"
#include "game/battle/bridge/battle_core_native.h"
#include "tests/game/battle/battle_host_fixture.h"
#include "tests/platform/core/log_capture.h"

namespace {

using battle_host_testing::HostRuntimeTest;

constexpr int kInitialiseMode = 4;
constexpr float kStep = 1.0f / 60.0f;

class HostEngineTest : public HostRuntimeTest {
protected:
    void SetUp() override {
        StartBundleLoader();
        BattleCoreNative::EngineCreate();
        CreateHost().Register(true);
        BattleCoreNative::EngineRequestMode(kInitialiseMode);
    }
    void TearDown() override {
        // The engine goes first, then the host.
        BattleCoreNative::EngineDestroy();
        HostRuntimeTest::TearDown();
    }

    // Frames of one engine step each, letting the loader threads run, until the condition holds.
    template <class Done>
    bool StepUntil(Done done, int frames = 3000) {
        for (int i = 0; i < frames && !done(); ++i) {
            BattleCoreNative::EngineUpdate(0, kStep);
            tick(1, kStep);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }
    static BattleNativeBridge& host() { return *BattleNativeBridge::get_Instance(); }
};

TEST_F(HostEngineTest, TheCommonDataLoadsFromTheBuildsPacksAndTheTaskBecomesReady) {
    ASSERT_TRUE(StepUntil([] { return BattleCoreNative::EngineIsTaskReady(); }));
    EXPECT_GT(host().get_ResourceLoop().Completed(), 0);
    EXPECT_EQ(host().get_ResourceLoop().Failed(), 0);
    host().StopResourceRequests();
    EXPECT_TRUE(host().get_ResourceLoop().Ended());
    int32_t type = 0, flags = 0;
    const char* name = nullptr;
    EXPECT_EQ(BattleCoreNative::PollResourceRequest(type, name, flags), -1);
}

class HostEngineMissingDataTest : public HostEngineTest {
protected:
    HostEngineMissingDataTest() {
        // The battle data prefix mounted on an empty folder: every data file is missing.
        platform::RuntimeOptions chosen = options();
        chosen.resourceMounts.push_back({std::string(BattleResourceLocations::kResourceMount), empty.path()});
        restart(chosen);
    }
    platform::testing::TempDir empty;
};

TEST_F(HostEngineMissingDataTest, AMissingFileFailsWithOneLogLineAndAStopEndsTheLoop) {
    platform::testing::LogCapture log;
    ASSERT_TRUE(
        StepUntil([] { return BattleNativeBridge::get_Instance()->get_ResourceLoop().Failed() > 0; }));
    EXPECT_EQ(host().get_ResourceLoop().Completed(), 0);
    EXPECT_GE(log.count(platform::LogType::Error), 1u);
    EXPECT_TRUE(log.contains(BattleResourceLoop::kNotFound));
    EXPECT_FALSE(BattleCoreNative::EngineIsTaskReady());
    host().StopResourceRequests();
    EXPECT_TRUE(host().get_ResourceLoop().Ended());
    int32_t type = 0, flags = 0;
    const char* name = nullptr;
    EXPECT_EQ(BattleCoreNative::PollResourceRequest(type, name, flags), -1);
}

}  // namespace
