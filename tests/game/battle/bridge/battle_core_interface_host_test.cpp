/*
 * Checks that a host registers itself and its callbacks with the engine in a fixed order,
 * unregisters once, and passes engine calls on to its virtual operations. The fake engine records
 * each entry point with its arguments, so a test can compare the order or take a registered
 * callback and call it as the engine would. The last test covers the helpers that split a 32-bit
 * value into bytes.
 */
#include "game/battle/bridge/battle_core_interface_host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "fake_battle_core.h"
#include "game/battle/bridge/battle_core_bytes.h"
#include "game/battle/bridge/battle_core_native.h"

namespace {

using testing::ElementsAre;

class InterfaceHostTest : public testing::Test {
protected:
    FakeBattleCore engine_;
};

TEST_F(InterfaceHostTest, RegisterCreatesTheInterfaceThenHandsTheFifteenCallbacksInKeyOrder) {
    BattleCoreInterfaceHost host;
    host.Register(true);
    EXPECT_THAT(
        engine_.names(),
        ElementsAre("RegisterInterface", "SetMessageCallback", "SetReleaseDataCallback",
                    "SetLoadResourceCallback", "SetReleaseEngineResourceCallback", "SetGetInputCallback",
                    "SetNotifyCallbackA", "SetNotifyCallbackB", "SetNotifyCallbackC", "SetNotifyCallbackD",
                    "SetFrameBeginCallback", "SetFrameEndCallback", "SetNamedValueCallback",
                    "SetNamedValue2Callback", "SetUnusedCallback", "SetEventCallback"));
    EXPECT_EQ(engine_.calls()[0].arg<unsigned char>(0), 1);
    // Starts at 1 because the first call takes the flag checked above; the calls after it each
    // hand over a callback.
    for (size_t i = 1; i < engine_.calls().size(); ++i)
        EXPECT_TRUE(engine_.calls()[i].args.at(0).has_value()) << engine_.calls()[i].name;
    host.Dispose();
}

TEST_F(InterfaceHostTest, DisposingTwiceOrDroppingAHostUnregistersOnce) {
    {
        BattleCoreInterfaceHost host;
        host.Register(false);
        host.Dispose();
        host.Dispose();
        EXPECT_TRUE(host.Callbacks().empty()) << "the callbacks go after the unregistration";
    }
    EXPECT_EQ(engine_.count("UnregisterInterface"), 1);

    // Forgets the calls of the first block, so the count below belongs to the dropped host alone.
    engine_.clear();
    {
        auto dropped = std::make_unique<BattleCoreInterfaceHost>();
        // No Dispose follows, so the destructor has to unregister. Otherwise the engine would keep
        // callbacks to a host that is gone.
        dropped->Register(false);
    }
    EXPECT_EQ(engine_.count("UnregisterInterface"), 1);
    EXPECT_EQ(BattleCoreInterfaceHost::Registered(), nullptr);
}

// The callbacks the engine received reach the registered host's operations.
class RecordingHost : public BattleCoreInterfaceHost {
public:
    // Puts the player into the answer, so player 1 gives 0x801 and a lost index would show.
    uint32_t OnGetInput(int32_t player) override { return 0x800u + static_cast<uint32_t>(player); }
    void OnEvent(std::string_view name, int32_t value, const void*, int32_t size, int32_t, int32_t) override {
        // Copies the name into a string of its own, as the view is only sure to be valid during
        // the call.
        lastEvent = std::string(name) + ":" + std::to_string(value) + ":" + std::to_string(size);
    }
    std::string lastEvent;
};

TEST_F(InterfaceHostTest, TheDefaultLoadAnswersNoDataAndTheCallbacksForwardToTheHost) {
    RecordingHost host;
    host.Register(false);
    const auto load = engine_.callsOf("SetLoadResourceCallback").at(0).arg<BattleCoreLoadResourceCallback>(0);
    // Both out values start as something other than the answer, so null and 0 afterwards prove
    // that the callback wrote them.
    void* data = reinterpret_cast<void*>(1);
    int size = 7;
    EXPECT_EQ(load(0x4D484400, "Char/Char_001", 0, &data, &size), 1);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(size, 0);

    const auto input = engine_.callsOf("SetGetInputCallback").at(0).arg<BattleCoreGetInputCallback>(0);
    EXPECT_EQ(input(1), 0x801u);
    const auto event = engine_.callsOf("SetEventCallback").at(0).arg<BattleCoreEventCallback>(0);
    event("evt_hit", 3, nullptr, 0, 0, 0);
    EXPECT_EQ(host.lastEvent, "evt_hit:3:0");
    const auto unused = engine_.callsOf("SetUnusedCallback").at(0).arg<BattleCoreUnusedCallback>(0);
    EXPECT_EQ(unused(5), 0);

    host.Dispose();
    // The function pointer taken before Dispose can still be called, but it answers 0 instead of
    // reaching the host's 0x800 + player.
    EXPECT_EQ(input(1), 0u) << "nothing reaches a disposed host";
}

TEST(BattleCoreBytes, UnpacksEveryByteAsZeroTo255) {
    // The top bit is set here. Shifting the signed value without masking would give -128 instead
    // of 128.
    EXPECT_EQ(BattleCoreBytes::Byte3(static_cast<int32_t>(0x80000000u)), 128);
    EXPECT_EQ(BattleCoreBytes::Byte3(-1), 255);
    EXPECT_EQ(BattleCoreBytes::Byte0(0x80FF0000), 0);
    EXPECT_EQ(BattleCoreBytes::Byte1(0x1234), 0x12);
    EXPECT_EQ(BattleCoreBytes::Byte2(0x80FF0000), 255);
}

}  // namespace
