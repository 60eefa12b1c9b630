#include "game/services/battle_event_hub.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/services/mode_behaviour_switch.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

TEST(BattleEventHubTest, DispatchReachesTheHandlersOfTheKeyInFilingOrder) {
    BattleEventHub& hub = BattleEventHub::get_Instance();
    std::vector<std::string> calls;
    BattleEventSubscription first = hub.Subscribe("evt_test_a", [&](int value, const void*, int size) {
        calls.push_back("first " + std::to_string(value) + "/" + std::to_string(size));
    });
    BattleEventSubscription both = hub.SubscribeAll({
        {"evt_test_a", [&](int, const void*, int) { calls.push_back("second"); }},
        {"evt_test_b", [&](int, const void*, int) { calls.push_back("other"); }},
    });
    hub.Dispatch("evt_test_a", 1, nullptr, 4);
    hub.Dispatch("evt_test_missing", 0, nullptr, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1/4", "second"}));

    both.Dispose();
    both.Dispose();
    calls.clear();
    hub.Dispatch("evt_test_a", 2, nullptr, 0);
    hub.Dispatch("evt_test_b", 2, nullptr, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2/0"}));
    first.Dispose();
    EXPECT_EQ(hub.ListenerCount("evt_test_a"), 0);
}

TEST(BattleEventHubTest, AHandlerThatUnsubscribesDuringDispatchDoesNotBreakIt) {
    BattleEventHub& hub = BattleEventHub::get_Instance();
    int later = 0;
    BattleEventSubscription second;
    BattleEventSubscription first = hub.Subscribe("evt_test_c", [&](int, const void*, int) { second.Dispose(); });
    second = hub.Subscribe("evt_test_c", [&](int, const void*, int) { ++later; });
    hub.Dispatch("evt_test_c", 0, nullptr, 0);
    hub.Dispatch("evt_test_c", 0, nullptr, 0);
    EXPECT_EQ(later, 1);
    first.Dispose();
}

TEST(BattleEventHubTest, HandlersAddedOrRemovedDuringDispatchTakeEffectFromTheNextOne) {
    BattleEventHub& hub = BattleEventHub::get_Instance();
    std::vector<std::string> calls;
    std::vector<BattleEventSubscription> added;
    BattleEventSubscription removed;
    BattleEventSubscription first = hub.Subscribe("evt_test_d", [&](int value, const void*, int) {
        calls.push_back("first");
        removed.Dispose();
        // Enough to grow the list while it is being walked.
        for (int i = 0; value == 0 && i < 16; ++i)
            added.push_back(
                hub.Subscribe("evt_test_d", [&](int, const void*, int) { calls.push_back("added"); }));
        hub.Dispatch("evt_test_e", 0, nullptr, 0);
    });
    removed = hub.Subscribe("evt_test_d", [&](int, const void*, int) { calls.push_back("removed"); });
    hub.Dispatch("evt_test_d", 0, nullptr, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "removed"}));
    EXPECT_EQ(hub.ListenerCount("evt_test_d"), 17);
    calls.clear();
    hub.Dispatch("evt_test_d", 1, nullptr, 0);
    EXPECT_EQ(calls.size(), 17u);
    EXPECT_EQ(calls.front(), "first");
    EXPECT_EQ(calls.back(), "added");
    first.Dispose();
    for (BattleEventSubscription& subscription : added) subscription.Dispose();
    EXPECT_EQ(hub.ListenerCount("evt_test_d"), 0);
}

class ModeBehaviourSwitchTest : public platform::testing::RuntimeTest {};

TEST_F(ModeBehaviourSwitchTest, GroupsSwitchTheirRegisteredKindsOnly) {
    const platform::Ref<ModeBehaviourSwitch> modes = ModeBehaviourSwitch::get_Instance();
    EXPECT_EQ(ModeBehaviourSwitch::get_Instance(), modes);
    std::vector<platform::Ref<platform::Camera>> cameras;
    for (int kind : {0, 3, 4}) {
        cameras.push_back(platform::GameObject::Create("Camera")->AddComponent<platform::Camera>());
        modes->Register(kind, cameras.back());
    }
    EXPECT_FALSE(modes->Get(1));
    EXPECT_FALSE(modes->Get(7));
    modes->SetGroupEnabled(ModeBehaviourSwitch::kBattleGroup, false);
    EXPECT_TRUE(cameras[0]->enabled());
    EXPECT_FALSE(cameras[1]->enabled());
    EXPECT_FALSE(cameras[2]->enabled());
    modes->Unregister(4, cameras[0].get());
    EXPECT_EQ(modes->Get(4), cameras[2]);
    modes->Unregister(4, cameras[2].get());
    EXPECT_FALSE(modes->Get(4));
}

}  // namespace
