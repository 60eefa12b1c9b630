// The host object against a fake engine: registration, callbacks, the engine-event handlers, the
// player models and items, and shutdown.
#include "game/battle/battle_native_bridge.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <stdexcept>

#include "game/battle/battle_scene_controller.h"
#include "game/battle/bridge/battle_resource_codes.h"
#include "game/battle/fighter_model_rig.h"
#include "game/battle/screen_capture.h"
#include "game/services/battle_event_hub.h"
#include "platform/core/transform.h"
#include "tests/game/battle/battle_host_fixture.h"
#include "tests/platform/core/log_capture.h"

namespace {

using battle_host_testing::HostTest;

// Checks the host by calling its methods, by using the callbacks it hands to the fake engine, and
// by dispatching named events through the hub. SetUp creates a host before each test body, and the
// tests reach it through the one static instance. An event's value carries the player or a code,
// and its payload is raw bytes, so the handlers must check pointer and size before reading. Models
// and items are looked up per player on the host, while voices, card uses and round ends land on a
// BattleSceneController the test creates first.
class BridgeTest : public HostTest {
protected:
    void SetUp() override { CreateHost(); }
    BattleNativeBridge& host() { return *BattleNativeBridge::get_Instance(); }
    // Goes straight to the hub and does not pass through the callback the engine holds. Tests that
    // need the path through the engine take the pointer from the SetEventCallback call instead.
    static void Dispatch(const char* event, int value, const void* data, int size) {
        BattleEventHub::get_Instance().Dispatch(event, value, data, size);
    }
    // A prefab with bones "Hand" twice (the last in hierarchy order wins) and "Foot".
    platform::Ref<platform::GameObject> ModelPrefab() {
        auto root = platform::GameObject::Create("model");
        auto arm = platform::GameObject::Create("Hand");
        arm->transform().SetParent(&root->transform());
        auto inner = platform::GameObject::Create("Hand");
        // The second "Hand" hangs below the first and not beside it, giving model > Hand > Hand. A
        // test can then tell the two apart by looking at the parent's name.
        inner->transform().SetParent(&arm->transform());
        return root;
    }
};

// Each player gets a different word, so a mix-up of the two would show. Indexes 2 and -1 lie just
// outside the range on either side and must answer 0, which reads as no input.
TEST_F(BridgeTest, InputWordsComeFromTheTouchInputForPlayersZeroAndOneOnly) {
    host().get_TouchInput().SetInput(0x10u, 0);
    host().get_TouchInput().SetInput(0x20u, 1);
    EXPECT_EQ(host().OnGetInput(0), 0x10u);
    EXPECT_EQ(host().OnGetInput(1), 0x20u);
    EXPECT_EQ(host().OnGetInput(2), 0u);
    EXPECT_EQ(host().OnGetInput(-1), 0u);
}

TEST_F(BridgeTest, ASecondCreateInstanceKeepsTheFirstHostAndItsSubscriptions) {
    BattleNativeBridge* first = &host();
    // SetUp has already made a host, so this is the second creation. The listener count must stay
    // at 1, since a second subscription would run the same handler twice for one event.
    CreateHost();
    EXPECT_EQ(BattleNativeBridge::get_Instance(), first);
    EXPECT_EQ(BattleEventHub::get_Instance().ListenerCount("gamesys_instance_chara"), 1);
}

TEST_F(BridgeTest, RegisterHandsTheFifteenCallbacksInKeyOrder) {
    // Drops whatever was recorded while SetUp ran, so the list compared below starts with
    // Register.
    engine.clear();
    host().Register(true);
    // RegisterInterface comes first, followed by the fifteen setters. The whole list is compared,
    // so a missing, extra or swapped call fails the test.
    const std::vector<std::string> expected = {"RegisterInterface",
                                               "SetMessageCallback",
                                               "SetReleaseDataCallback",
                                               "SetLoadResourceCallback",
                                               "SetReleaseEngineResourceCallback",
                                               "SetGetInputCallback",
                                               "SetNotifyCallbackA",
                                               "SetNotifyCallbackB",
                                               "SetNotifyCallbackC",
                                               "SetNotifyCallbackD",
                                               "SetFrameBeginCallback",
                                               "SetFrameEndCallback",
                                               "SetNamedValueCallback",
                                               "SetNamedValue2Callback",
                                               "SetUnusedCallback",
                                               "SetEventCallback"};
    EXPECT_EQ(engine.names(), expected);
}

TEST_F(BridgeTest, AHandlerThatThrowsDoesNotUnwindIntoTheEngine) {
    host().Register(true);
    const auto calls = engine.callsOf("SetEventCallback");
    ASSERT_EQ(calls.size(), 1u);
    // Takes the function pointer exactly as the engine would hold it, so the call below runs
    // through the layer that has to stop exceptions.
    const auto callback = calls[0].arg<BattleCoreEventCallback>(0);
    auto subscription = BattleEventHub::get_Instance().Subscribe(
        "boom", [](int, const void*, int) { throw std::runtime_error("handler failed"); });
    platform::testing::LogCapture log;
    EXPECT_NO_THROW(callback("boom", 0, nullptr, 0, 0, 0));
    // The exception is swallowed but not lost: its text must turn up in the log.
    EXPECT_TRUE(log.contains("handler failed"));
    // A second callback is tried after the failure, to show that the host still works and not
    // merely that nothing was thrown.
    const auto input = engine.callsOf("SetGetInputCallback")[0].arg<BattleCoreGetInputCallback>(0);
    host().get_TouchInput().SetInput(7u, 0);
    EXPECT_EQ(input(0), 7u) << "the host still answers";
    // The hub is one shared instance, so the throwing handler is taken out of it before the test
    // ends.
    subscription.Dispose();
}

// Through the engine's callback: handlers that change the list being dispatched break nothing.
TEST_F(BridgeTest, HandlersThatChangeTheirKeysListDuringTheCallbackAreSafe) {
    host().Register(true);
    const auto callback = engine.callsOf("SetEventCallback")[0].arg<BattleCoreEventCallback>(0);
    BattleEventHub& hub = BattleEventHub::get_Instance();
    std::vector<BattleEventSubscription> added;
    int selfCalls = 0;
    int addedCalls = 0;
    // Declared before it is assigned because the handler captures it by reference and disposes it
    // from inside its own call.
    BattleEventSubscription self;
    self = hub.Subscribe("churn", [&](int, const void*, int) {
        ++selfCalls;
        self.Dispose();
        // Eight additions make the key's list grow while it is being walked. A dispatch that held
        // on to positions in the list could be left pointing at moved storage.
        for (int i = 0; i < 8; ++i)
            added.push_back(hub.Subscribe("churn", [&](int, const void*, int) { ++addedCalls; }));
    });
    platform::testing::LogCapture log;
    // In the first call only the original handler runs: it removes itself and adds eight others,
    // which must wait. The second call finds those eight and runs each once. Had the new handlers
    // joined the first dispatch too, addedCalls would be 16 and not 8.
    EXPECT_NO_THROW(callback("churn", 0, nullptr, 0, 0, 0));
    EXPECT_NO_THROW(callback("churn", 0, nullptr, 0, 0, 0));
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(addedCalls, 8);
    // The callback turns exceptions into log lines, so the two no-throw checks alone would miss a
    // failure. An empty error log closes that gap.
    EXPECT_EQ(log.count(platform::LogType::Error), 0u);
}

TEST_F(BridgeTest, TheProgressLatchesFollowTheirEvents) {
    Dispatch("gamesys_load_character_start", 0, nullptr, 0);
    Dispatch("gamesys_load_character_finish", 0, nullptr, 0);
    Dispatch("gamesys_battle_start", 0, nullptr, 0);
    EXPECT_TRUE(host().get_PlayersReady());
    EXPECT_TRUE(host().get_CharactersLoaded());
    EXPECT_TRUE(host().get_RoundActive());
    // The component is never passed to the host. The object's name is the only link the test
    // gives, so it has to be the host's own constant.
    auto capture = platform::GameObject::Create(BattleNativeBridge::kCaptureObjectName)
                       ->AddComponent<ScreenCapture>();
    capture->uiRoot = platform::GameObject::Create("Ui");
    tick();
    tick(1, 0.5f);
    capture->Capture(0);
    // A pending capture hides the UI. Dropping it at the end of the round must therefore show the
    // UI again as well as empty the queue, or the UI would stay hidden.
    EXPECT_EQ(capture->pending(), 1);
    EXPECT_FALSE(capture->uiRoot->activeSelf());
    Dispatch(BattleNativeBridge::kRoundPresentationEndEvent, 0, nullptr, 0);
    EXPECT_FALSE(host().get_RoundActive());
    EXPECT_EQ(capture->pending(), 0) << "the pending capture is dropped";
    EXPECT_TRUE(capture->uiRoot->activeSelf());
}

// The scene controller must exist before the events are sent, because they act on it.
TEST_F(BridgeTest, SceneEventsReachTheBattleScene) {
    auto scene = platform::GameObject::Create("BattleScene")->AddComponent<BattleSceneController>();
    Dispatch("gamesys_ko", 1, nullptr, 0);
    EXPECT_EQ(scene->get_RoundEndCode(), 1);
    Dispatch("gamesys_timeup", 0, nullptr, 0);
    // The event carries the value 0 but the scene reports 3, so the code for a time-up comes from
    // the kind of event and not from its value.
    EXPECT_EQ(scene->get_RoundEndCode(), 3);
    const int32_t slot = 2;
    // The player travels as the event's value and the slot as a four-byte payload. The scene keeps
    // them in that order, so player 1 with slot 2 reads {1, 2}.
    Dispatch("gamesys_use_card", 1, &slot, sizeof slot);
    EXPECT_EQ(scene->get_LastCardUse(), (std::array<int32_t, 2>{1, 2}));
    Dispatch("gamesys_battle_next_round", 0, nullptr, 0);
    EXPECT_EQ(scene->get_FollowingRounds(), 1);
}

// One payload a handler must refuse. The size is what the handler is told, and null sends no
// pointer even when that size is large enough.
struct ShortPayload {
    const char* event;
    int size;
    bool null;
};

class ShortPayloadTest : public BridgeTest, public testing::WithParamInterface<ShortPayload> {};

TEST_P(ShortPayloadTest, IsIgnoredWithOneLogLine) {
    // Without a scene the card-use count could not be checked, and an ignored event would look the
    // same as one that had nowhere to go.
    auto scene = platform::GameObject::Create("BattleScene")->AddComponent<BattleSceneController>();
    BattleNativeBridge::HostTextHandler handler = [](const HostTextEventArgs&) { FAIL() << "raised"; };
    BattleNativeBridge::add_HostTextEvent(handler);
    // Sixty-four bytes cover the largest size in the cases, so a handler that reads as much as it
    // is told stays inside the array.
    const std::array<uint8_t, 64> zeros{};
    platform::testing::LogCapture log;
    Dispatch(GetParam().event, 0, GetParam().null ? nullptr : zeros.data(), GetParam().size);
    BattleNativeBridge::remove_HostTextEvent(handler);
    // Exactly one error: the event is reported, but not once by each layer it passes through.
    EXPECT_EQ(log.count(platform::LogType::Error), 1u);
    EXPECT_FALSE(host().GetPlayerModel(0));
    EXPECT_EQ(scene->get_CardUses(), 0);
}

// The sizes sit at the edge of what is needed: 3 bytes for a handle of 4, 63 for an item block of
// 64. The null cases give the full size, so only the pointer check can stop them.
INSTANTIATE_TEST_SUITE_P(Events, ShortPayloadTest,
                         testing::Values(ShortPayload{"gamesys_instance_chara", 3, false},
                                         ShortPayload{"gamesys_instance_chara", 4, true},
                                         ShortPayload{"gamesys_instance_voice", 2, false},
                                         ShortPayload{"gamesys_use_card", 0, false},
                                         ShortPayload{"gamesys_instance_item", 63, false},
                                         ShortPayload{"gamesys_instance_item", 64, true},
                                         // A zero block holds a null name pointer.
                                         ShortPayload{"battle_player_start_mothead", 8, false},
                                         ShortPayload{"battle_player_end_mothead", 8, true}));

// Start events raise kind 0 and end events kind 1, with the event's value passed on as the player.
TEST_F(BridgeTest, MotionHeadEventsRaiseTheHostTextEventWithTheirKinds) {
    std::vector<HostTextEventArgs> raised;
    BattleNativeBridge::HostTextHandler handler = [&](const HostTextEventArgs& args) {
        raised.push_back(args);
    };
    BattleNativeBridge::add_HostTextEvent(handler);
    const char* name = "atk_jab";
    // The payload is the pointer itself, not the characters, hence the address of name and the
    // size of a pointer.
    Dispatch(BattleNativeBridge::kMotionStartEvent, 1, &name, sizeof name);
    Dispatch(BattleNativeBridge::kMotionEndEvent, 0, &name, sizeof name);
    BattleNativeBridge::remove_HostTextEvent(handler);
    // Sent after the handler was removed. If removal did nothing, raised would hold three entries
    // and not two.
    Dispatch(BattleNativeBridge::kMotionEndEvent, 0, &name, sizeof name);
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised[0].Text, "atk_jab");
    EXPECT_EQ(raised[0].Kind, 0);
    EXPECT_EQ(raised[0].Player, 1);
    EXPECT_EQ(raised[1].Kind, 1);
}

// The block the item event carries, laid out byte for byte: three groups of four floats take 48
// bytes, the handle 4, the name 10 and the padding 2.
struct ItemPayload {
    float position[4] = {1.0f, 2.0f, 3.0f, 0.0f};
    float rotation[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    float scale[4] = {2.0f, 2.0f, 2.0f, 0.0f};
    int32_t handle = 0;
    // A name of ten characters fills the field and leaves no room for a terminator, so a reader
    // must stop at ten bytes by itself.
    char bone[10] = {};
    char padding[2] = {};
};
// Holds the layout at 64 bytes. A changed field would otherwise shift what the handler reads
// without any compile error.
static_assert(sizeof(ItemPayload) == 64);

TEST_F(BridgeTest, AnItemAttachesToTheLastBoneOfItsNameOrStaysAtTheRoot) {
    // The bones are looked up in this player's model, so the model has to be in place before the
    // item event.
    host().SetPlayerModel(0, ModelPrefab());
    ItemPayload payload;
    payload.handle = host().get_LoadRequests().AddAsset(platform::GameObject::Create("sword"));
    // Copies four characters without a terminator. The field starts zeroed, so the name still ends
    // after "Hand".
    std::memcpy(payload.bone, "Hand", 4);
    Dispatch("gamesys_instance_item", 0, &payload, sizeof payload);
    platform::Ref<platform::GameObject> item = host().GetPlayerItem(0);
    ASSERT_TRUE(item);
    ASSERT_NE(item->transform().parent(), nullptr);
    // Looks two levels up. Under the inner bone the grandparent is the outer "Hand"; under the
    // outer bone it would be "model".
    EXPECT_EQ(item->transform().parent()->parent()->gameObject().name(), "Hand") << "the inner Hand";
    EXPECT_EQ(item->transform().localPosition(), platform::Vector3(1.0f, 2.0f, 3.0f));

    // Ten name bytes without a terminator: read within the ten, which match nothing.
    std::memcpy(payload.bone, "HandHandHa", 10);
    Dispatch("gamesys_instance_item", 0, &payload, sizeof payload);
    // The variable still refers to the first item, which must be marked for destruction once its
    // replacement arrives.
    EXPECT_TRUE(item->destroyPending()) << "the previous item goes first";
    item = host().GetPlayerItem(0);
    ASSERT_TRUE(item);
    // With no matching bone the item is still created. It has no parent and keeps the position and
    // scale from the payload.
    EXPECT_EQ(item->transform().parent(), nullptr);
    EXPECT_EQ(item->transform().localPosition(), platform::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(item->transform().localScale(), platform::Vector3(2.0f, 2.0f, 2.0f));
    Dispatch("gamesys_uninstance_item", 0, nullptr, 0);
    EXPECT_FALSE(host().GetPlayerItem(0));
}

TEST_F(BridgeTest, VoiceObjectsAreKeptByTheSceneUnderTheirPlayer) {
    auto scene = platform::GameObject::Create("BattleScene")->AddComponent<BattleSceneController>();
    const int32_t handle = host().get_LoadRequests().AddAsset(platform::GameObject::Create("voice"));
    Dispatch("gamesys_instance_voice", 1, &handle, sizeof handle);
    ASSERT_TRUE(scene->get_VoiceObjects()[1]);
    EXPECT_EQ(scene->get_VoiceObjects()[1]->transform().parent(), &scene->gameObject().transform());
    // Nothing is checked for player 2 directly. The event only has to pass without disturbing the
    // removal for player 1 that follows.
    Dispatch("gamesys_instance_voice", 2, &handle, sizeof handle);
    Dispatch("gamesys_uninstance_voice", 1, nullptr, 0);
    EXPECT_FALSE(scene->get_VoiceObjects()[1]);
}

TEST_F(BridgeTest, AModelSetActiveAgainCopiesTheBonesOnce) {
    const platform::Ref<platform::GameObject> prefab = ModelPrefab();
    prefab->AddComponent<FighterModelRig>();
    host().SetPlayerModel(0, prefab);
    const auto rig = host().GetPlayerModel(0)->GetComponent<FighterModelRig>();
    ASSERT_TRUE(rig);
    EXPECT_EQ(rig->PlayerIndex, 0);
    // Taken as a baseline because placing the model may already have copied the bones. The checks
    // below count only what activation adds.
    const int applied = rig->ApplyCount();
    host().SetPlayerModelActive(0, true);
    EXPECT_EQ(rig->ApplyCount(), applied) << "already active";
    host().SetPlayerModelActive(0, false);
    // Only this call changes the state from inactive to active, so it alone copies the bones. The
    // repeat after it must add nothing, which gives applied + 1.
    host().SetPlayerModelActive(0, true);
    host().SetPlayerModelActive(0, true);
    EXPECT_TRUE(host().GetPlayerModel(0)->activeSelf());
    EXPECT_EQ(rig->ApplyCount(), applied + 1);
}

TEST_F(BridgeTest, BonesAreFoundByExactName) {
    EXPECT_EQ(BattleNativeBridge::BoneNames().size(),
              static_cast<std::size_t>(BattleNativeBridge::kBoneCount));
    EXPECT_EQ(BattleNativeBridge::IndexOfBone("POSITION"), 0);
    EXPECT_EQ(BattleNativeBridge::IndexOfBone("Head"), 7);
    // The case of the letters matters. An unknown name gives 0, which is also the index of
    // "POSITION", so a result of 0 does not tell a caller that the bone was found.
    EXPECT_EQ(BattleNativeBridge::IndexOfBone("head"), 0);
    EXPECT_EQ(BattleNativeBridge::IndexOfBone("nothing"), 0);
}

TEST_F(BridgeTest, TheKindTableNamesTwentyTwoCodes) {
    int named = 0;
    for (int entry = 0; entry < BattleResourceCodes::kCount; ++entry)
        if (!BattleNativeBridge::KindName(BattleResourceCodes::Code(entry)).empty()) ++named;
    EXPECT_EQ(named, BattleNativeBridge::kKindCount);
    // These entries have codes but no kind name, so a caller must be ready for an empty string.
    for (const int entry : {8, 19, 23, 24})
        EXPECT_TRUE(BattleNativeBridge::KindName(BattleResourceCodes::Code(entry)).empty());
    EXPECT_TRUE(BattleNativeBridge::KindName(BattleResourceCodes::kModelCode).empty());
}

TEST_F(BridgeTest, ShutdownStopsUnregistersAndClearsTheInstance) {
    host().Register(true);
    host().SetPlayerModel(1, ModelPrefab());
    // Held by the test because the host can no longer be asked for it after Shutdown.
    const platform::Ref<platform::GameObject> model = host().GetPlayerModel(1);
    // Clears the calls made so far, so the counts below belong to Shutdown alone.
    engine.clear();
    BattleNativeBridge::Shutdown();
    EXPECT_EQ(BattleNativeBridge::get_Instance(), nullptr);
    EXPECT_EQ(engine.count("StopResourceRequests"), 1);
    EXPECT_EQ(engine.count("UnregisterInterface"), 1);
    EXPECT_TRUE(model->destroyPending());
    // A listener left behind would let a later event call into a host that is gone.
    EXPECT_EQ(BattleEventHub::get_Instance().ListenerCount("gamesys_instance_chara"), 0);
    engine.clear();
    // A repeated Shutdown finds no instance and must not send the engine a second stop or
    // unregister.
    BattleNativeBridge::Shutdown();
    EXPECT_TRUE(engine.calls().empty()) << "nothing without an instance";
}

}  // namespace
