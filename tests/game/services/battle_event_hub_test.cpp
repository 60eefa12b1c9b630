/*
 * Exercises a hub that files handlers under string keys and calls them in order on dispatch, and a
 * registry that switches behaviours by kind. Subscribing hands back a token that owns the entry:
 * disposing or dropping it withdraws the handlers, so the cases keep tokens in locals for as long
 * as they need calls. The hub and its id counter outlive a single case, so ids are compared with
 * the counter read beforehand or set explicitly. The later cases cover asset-held listener lists,
 * the debug listing and the mode switch.
 */
#include "game/services/battle_event_hub.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/services/battle_action_set.h"
#include "game/services/mode_behaviour_switch.h"
#include "platform/core/game_object.h"
#include "platform/core/scriptable_object.h"
#include "platform/render/camera.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::testing::LogCapture;

// The hub is one per application: every case uses keys of its own.
class BattleEventHubTest : public platform::testing::RuntimeTest {
protected:
    BattleEventHub& hub = BattleEventHub::get_Instance();
    std::vector<std::string> calls;

    // The name is copied into the handler, but the call list is reached through this, so a
    // recorded handler must not outlive the fixture. Tokens local to a test body see to that, as
    // they withdraw before the fixture is torn down.
    BattleEventHandler Record(std::string name) {
        return [this, name](int, const void*, int) { calls.push_back(name); };
    }
};

TEST_F(BattleEventHubTest, TwoSubscriptionsUnderOneKeyAreCalledInOrder) {
    BattleEventSubscription first = hub.Subscribe("hub_order", [&](int value, const void*, int size) {
        calls.push_back("first " + std::to_string(value) + "/" + std::to_string(size));
    });
    BattleEventSubscription second = hub.Subscribe("hub_order", Record("second"));
    hub.Dispatch("hub_order", 1, nullptr, 4);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1/4", "second"}));
}

TEST_F(BattleEventHubTest, SubscribeAllFilesEveryBindingUnderOneIdAndOneDisposeRemovesThem) {
    // The counter's current value is the id the next subscription gets, and the whole batch uses
    // up just one.
    const int before = hub.get_NextId();
    BattleEventSubscription all = hub.SubscribeAll({
        {"hub_all_a", Record("a1")},
        {"hub_all_b", Record("b")},
        {"hub_all_a", Record("a2")},
    });
    EXPECT_EQ(all.id(), before);
    EXPECT_EQ(hub.get_NextId(), before + 1);
    // The token keeps one key per binding, in order and with the duplicate.
    EXPECT_EQ(all.keys(), (std::vector<std::string>{"hub_all_a", "hub_all_b", "hub_all_a"}));
    hub.Dispatch("hub_all_a", 0, nullptr, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2"}));

    // Capture begins before the first Dispose because neither call may log. The second finds the
    // id already at -1 and does nothing, where a plain Unsubscribe of an unknown key would write a
    // line.
    LogCapture log;
    all.Dispose();
    EXPECT_EQ(hub.ListenerCount("hub_all_a"), 0);
    EXPECT_EQ(hub.ListenerCount("hub_all_b"), 0);
    EXPECT_EQ(all.id(), -1);
    all.Dispose();
    EXPECT_EQ(all.id(), -1);
    EXPECT_TRUE(log.entries().empty());
    calls.clear();
    hub.Dispatch("hub_all_a", 0, nullptr, 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(BattleEventHubTest, UnknownKeysAreSilentToDispatchAndLoggedOnceByUnsubscribe) {
    LogCapture log;
    hub.Dispatch("hub_nobody", 0, nullptr, 0);
    EXPECT_TRUE(log.entries().empty());
    // The key alone decides the outcome here: nothing was ever filed under it, so the id passed
    // does not matter.
    hub.Unsubscribe(0, "hub_nobody");
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].message, std::string(BattleEventHub::kUnknownKeyLog) + "hub_nobody");
}

TEST_F(BattleEventHubTest, IdsWrapToZeroAfterTheLastOne) {
    // Setting the counter to its last value avoids taking two billion ids. The last id is
    // 2147483646, one below the largest 32-bit int, and the one after it is 0, so -1 stays free to
    // mark a disposed token.
    hub.set_NextId(BattleEventHub::kLastId);
    BattleEventSubscription last = hub.Subscribe("hub_wrap", Record("last"));
    BattleEventSubscription next = hub.Subscribe("hub_wrap", Record("next"));
    EXPECT_EQ(last.id(), 2147483646);
    EXPECT_EQ(next.id(), 0);
}

TEST_F(BattleEventHubTest, DestroyedListenersAreSkippedAndTheRestStillRun) {
    const auto gone = platform::ScriptableObject::CreateInstance<BattleEventListener>();
    gone->set_Handler(Record("gone"));
    BattleEventSubscription a = hub.SubscribeListener("hub_destroyed", gone);
    BattleEventSubscription b = hub.Subscribe("hub_destroyed", Record("kept"));
    // Destroying the listener does not unfile it. Dispatch passes over it, yet the count stays at
    // 2 because its token is still held.
    platform::Object::DestroyImmediate(gone);
    hub.Dispatch("hub_destroyed", 0, nullptr, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"kept"}));
    EXPECT_EQ(hub.ListenerCount("hub_destroyed"), 2);
}

TEST_F(BattleEventHubTest, AListenerWithoutAHandlerOrANullEntryIsRefusedBeforeAnythingIsFiled) {
    const int before = hub.get_NextId();
    // The first binding is valid and must not be filed either: the whole list is checked before
    // anything changes, so a refusal leaves both the count and the id counter as they were.
    EXPECT_THROW(hub.SubscribeAll({{"hub_refused", Record("x")}, {"hub_refused", nullptr}}),
                 std::invalid_argument);
    EXPECT_THROW(hub.SubscribeListeners({{"hub_refused", nullptr}}), std::invalid_argument);
    EXPECT_EQ(hub.ListenerCount("hub_refused"), 0);
    EXPECT_EQ(hub.get_NextId(), before);
}

TEST_F(BattleEventHubTest, AListenerWithoutAHandlerLogsAndTheNextListenerStillRuns) {
    const auto bare = platform::ScriptableObject::CreateInstance<BattleEventListener>();
    // Unlike a null entry, an existing listener with no handler set is accepted here. The gap
    // shows up at dispatch, as a log line, and does not stop the walk.
    BattleEventSubscription s = hub.SubscribeListener("hub_bare", bare);
    BattleEventSubscription next = hub.Subscribe("hub_bare", Record("next"));
    LogCapture log;
    hub.Dispatch("hub_bare", 0, nullptr, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"next"}));
    EXPECT_TRUE(log.contains(BattleEventListener::kNoHandler));
}

// Handlers that change the list being dispatched: the walk goes over the list as it began.
TEST_F(BattleEventHubTest, ChangesMadeDuringADispatchTakeEffectFromTheNextOne) {
    // These are declared ahead of the subscriptions because the handler captures them by reference
    // and fills or disposes them while it runs.
    BattleEventSubscription removed;
    std::vector<BattleEventSubscription> added;
    BattleEventSubscription self;
    self = hub.Subscribe("hub_live", [&](int value, const void*, int) {
        calls.push_back("first");
        removed.Dispose();
        // Enough to make the list grow while it is walked.
        for (int i = 0; value == 0 && i < 16; ++i)
            added.push_back(hub.Subscribe("hub_live", Record("added")));
    });
    removed = hub.Subscribe("hub_live", Record("removed"));
    BattleEventSubscription last = hub.Subscribe("hub_live", Record("last"));
    hub.Dispatch("hub_live", 0, nullptr, 0);
    // A listener disposed before its turn is skipped even in the running dispatch, while the
    // sixteen added ones are not reached until the next.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "last"}));
    // Three were filed, one was removed and sixteen were added: 3 - 1 + 16 = 18.
    EXPECT_EQ(hub.ListenerCount("hub_live"), 18);
    calls.clear();
    // The value 1 keeps the handler from adding more, and its repeated Dispose of the removed
    // token has no effect. The calls are therefore "first", "last" and sixteen times "added".
    hub.Dispatch("hub_live", 1, nullptr, 0);
    ASSERT_EQ(calls.size(), 18u);
    EXPECT_EQ(calls[1], "last");
    EXPECT_EQ(calls.back(), "added");
}

TEST_F(BattleEventHubTest, AHandlerMayDisposeItsOwnSubscription) {
    BattleEventSubscription self;
    self = hub.Subscribe("hub_self", [&](int, const void*, int) {
        calls.push_back("self");
        self.Dispose();
    });
    BattleEventSubscription after = hub.Subscribe("hub_self", Record("after"));
    // The first dispatch runs both handlers although the first one withdraws itself midway. The
    // second reaches only the one that is left.
    hub.Dispatch("hub_self", 0, nullptr, 0);
    hub.Dispatch("hub_self", 0, nullptr, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "after", "after"}));
}

TEST_F(BattleEventHubTest, ATokenDroppedWithoutDisposeWithdrawsItself) {
    { BattleEventSubscription dropped = hub.Subscribe("hub_dropped", Record("x")); }
    // The token went out of scope at the closing brace above, and its destructor removed the
    // entry.
    EXPECT_EQ(hub.ListenerCount("hub_dropped"), 0);
}

TEST_F(BattleEventHubTest, TheActionSetFilesItsListAsOneSubscription) {
    const auto asset = platform::ScriptableObject::CreateInstance<BattleActionSet>();
    for (const char* name : {"one", "two"}) {
        const auto listener = platform::ScriptableObject::CreateInstance<BattleEventListener>();
        listener->set_Handler(Record(name));
        asset->get_Bindings().push_back({"hub_asset", listener});
    }
    // An unset action is left out rather than refusing the whole set.
    asset->get_Bindings().push_back({"hub_asset", nullptr});
    asset->Subscribe();
    // The repeated call must add nothing: each name is recorded once by the dispatch below, not
    // twice.
    asset->Subscribe();
    hub.Dispatch("hub_asset", 0, nullptr, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"one", "two"}));
    asset->Release();
    EXPECT_FALSE(asset->get_Subscribed());
    EXPECT_EQ(hub.ListenerCount("hub_asset"), 0);
}

TEST_F(BattleEventHubTest, TheKeyListingFollowsTheStatusByte) {
    BattleEventSubscription s = hub.Subscribe("hub_dump_key", Record("x"));
    s.Dispose();
    std::array<std::uint8_t, 27> status{};
    LogCapture quiet;
    // With no status, or with the flag byte at zero, the dump writes nothing at all.
    hub.DumpDebugState();
    hub.DumpDebugState(status);
    EXPECT_TRUE(quiet.entries().empty());
    status[BattleEventHub::kDumpFlagOffset] = 1;
    LogCapture listing;
    hub.DumpDebugState(status);
    // A key whose subscriptions are all gone is still listed.
    EXPECT_TRUE(listing.contains(std::string(BattleEventHub::kDumpPrefix) + "hub_dump_key"));
    // Heading and closing line frame the listing. The key itself is looked up with contains, since
    // keys used by other cases may be listed as well.
    EXPECT_EQ(listing.entries().front().message, BattleEventHub::kDumpHeading);
    EXPECT_EQ(listing.entries().back().message, BattleEventHub::kDumpClosing);
}

class ModeBehaviourSwitchTest : public platform::testing::RuntimeTest {};

TEST_F(ModeBehaviourSwitchTest, GroupsSwitchTheirRegisteredKindsOnly) {
    const platform::Ref<ModeBehaviourSwitch> modes = ModeBehaviourSwitch::get_Instance();
    EXPECT_EQ(ModeBehaviourSwitch::get_Instance(), modes);
    // Indices and kinds differ: camera 0 has kind 0, camera 1 has kind 3 and camera 2 has kind 4.
    std::vector<platform::Ref<platform::Camera>> cameras;
    for (int kind : {0, 3, 4}) {
        cameras.push_back(platform::GameObject::Create("Camera")->AddComponent<platform::Camera>());
        modes->Register(kind, cameras.back());
    }
    EXPECT_FALSE(modes->Get(1));
    EXPECT_FALSE(modes->Get(7));
    // The battle group covers kinds 3 and 4 but not 0, so the first camera stays enabled.
    modes->SetGroupEnabled(ModeBehaviourSwitch::kBattleGroup, false);
    EXPECT_TRUE(cameras[0]->enabled());
    EXPECT_FALSE(cameras[1]->enabled());
    EXPECT_FALSE(cameras[2]->enabled());
    // A second behaviour under a kind replaces the first.
    const auto replacement = platform::GameObject::Create("Camera")->AddComponent<platform::Camera>();
    modes->Register(0, replacement);
    EXPECT_EQ(modes->Get(0), replacement);
    modes->Register(0, cameras[0]);
    // Unregistering names the behaviour as well as the kind. Camera 0 is not the one held under
    // kind 4, so the call leaves that entry alone, and an outdated owner cannot remove its
    // successor.
    modes->Unregister(4, cameras[0].get());
    EXPECT_EQ(modes->Get(4), cameras[2]);
    modes->Unregister(4, cameras[2].get());
    EXPECT_FALSE(modes->Get(4));
}

}  // namespace
