/*
 * Checks a static table that maps message names to chains of typed callbacks, and a component that
 * cleans this table when the scene changes. While a name has listeners, adding, removing or
 * broadcasting with another signature throws; once the last listener is removed the name can take
 * a new type. Calls are delivered synchronously, so each test can broadcast and then read what its
 * listeners recorded. Since the table outlives a test, the fixtures reset it before and after.
 */
#include "game/framework/message_hub.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/message_hub_cleaner.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class MessageHubTest : public ::testing::Test {
protected:
    void SetUp() override { MessageHub::Reset(); }
    void TearDown() override { MessageHub::Reset(); }

    // Records calls under a label, for checking order.
    MessageCallback<> Recorder(std::string label) {
        // The label is copied into the callback, but the fixture is captured by pointer. The reset
        // in TearDown() drops registered recorders before the fixture goes away.
        return [this, label] { calls.push_back(label); };
    }

    std::vector<std::string> calls;
};

// A listener object subscribing one of its methods, as components do.
struct Panel {
    // Taking the id by reference or by value fits the same MessageCallback<int>. OnHidden stores
    // the id negated, so one list tells which method ran.
    void OnShown(const int& id) { shown.push_back(id); }
    void OnHidden(int id) { shown.push_back(-id); }
    std::vector<int> shown;
};

TEST_F(MessageHubTest, BroadcastWithoutListenersIsSilent) {
    EXPECT_NO_THROW(MessageHub::Broadcast("nobody"));
    EXPECT_NO_THROW(MessageHub::Broadcast<int>("nobody", 1));
    // The extra parentheses keep the comma between the template arguments from splitting the macro
    // argument.
    EXPECT_NO_THROW((MessageHub::Broadcast<int, std::string>("nobody", 1, "x")));
    EXPECT_EQ(MessageHub::GetListenerCount("nobody"), 0);
}

TEST_F(MessageHubTest, DeliversTypedValuesForZeroToFourArguments) {
    std::vector<std::string> seen;
    MessageHub::AddListener("zero", [&] { seen.push_back("zero"); });
    MessageHub::AddListener<int>("one", [&](int a) { seen.push_back("one " + std::to_string(a)); });
    MessageHub::AddListener<int, std::string>(
        "two", [&](int a, const std::string& b) { seen.push_back("two " + std::to_string(a) + b); });
    MessageHub::AddListener<int, std::string, bool>("three", [&](int a, const std::string& b, bool c) {
        seen.push_back("three " + std::to_string(a) + b + (c ? "T" : "F"));
    });
    MessageHub::AddListener<int, std::string, bool, double>(
        "four", [&](int a, const std::string& b, bool c, double d) {
            seen.push_back("four " + std::to_string(a) + b + (c ? "T" : "F") + std::to_string(d));
        });

    MessageHub::Broadcast("zero");
    MessageHub::Broadcast<int>("one", 1);
    MessageHub::Broadcast<int, std::string>("two", 2, "b");
    MessageHub::Broadcast<int, std::string, bool>("three", 3, "c", true);
    MessageHub::Broadcast<int, std::string, bool, double>("four", 4, "d", false, 0.5);

    // std::to_string writes a double with six decimals, hence 0.500000 for 0.5.
    EXPECT_THAT(seen, ElementsAre("zero", "one 1", "two 2b", "three 3cT", "four 4dF0.500000"));
}

TEST_F(MessageHubTest, ListenersRunInOrderOfAdditionAndDuplicatesRunTwice) {
    const auto a = Recorder("A");
    const auto b = Recorder("B");
    MessageHub::AddListener("evt", a);
    MessageHub::AddListener("evt", b);
    MessageHub::AddListener("evt", a);
    EXPECT_EQ(MessageHub::GetListenerCount("evt"), 3);

    MessageHub::Broadcast("evt");
    EXPECT_THAT(calls, ElementsAre("A", "B", "A"));

    // One remove takes out the most recent registration only.
    calls.clear();
    MessageHub::RemoveListener("evt", a);
    MessageHub::Broadcast("evt");
    // The chain was A, B, A. Dropping the first A instead of the last would give B, A here.
    EXPECT_THAT(calls, ElementsAre("A", "B"));
}

TEST_F(MessageHubTest, RebuiltMethodCallbackRemovesTheOriginal) {
    Panel panel;
    Panel other;
    // The braces build a fresh callback at each use, so the later removal can succeed only by
    // comparing object and method, not the identity of the callback.
    MessageHub::AddListener<int>("shown", {&panel, &Panel::OnShown});
    MessageHub::AddListener<int>("shown", {&other, &Panel::OnShown});
    MessageHub::AddListener<int>("shown", {&panel, &Panel::OnHidden});

    // Equal means same object and same method: only panel's OnShown goes.
    MessageHub::RemoveListener<int>("shown", {&panel, &Panel::OnShown});
    MessageHub::Broadcast<int>("shown", 7);

    // The chain still holds other's OnShown and panel's OnHidden, so the broadcast of 7 arrives
    // once as 7 and once as -7.
    EXPECT_THAT(panel.shown, ElementsAre(-7));
    EXPECT_THAT(other.shown, ElementsAre(7));
}

TEST_F(MessageHubTest, RemovingTheLastListenerDropsTheName) {
    const MessageCallback<int> listener = [](int) {};
    MessageHub::AddListener<int>("evt", listener);
    MessageHub::RemoveListener<int>("evt", listener);

    EXPECT_EQ(MessageHub::GetListenerCount("evt"), 0);
    // With an int entry still in the table this string broadcast would throw, so its silence shows
    // that the entry itself is gone and not just its listener.
    EXPECT_NO_THROW(MessageHub::Broadcast<std::string>("evt", "any signature now"));
    // The name is free to take another type.
    EXPECT_NO_THROW(MessageHub::AddListener<std::string>("evt", [](const std::string&) {}));
}

TEST_F(MessageHubTest, RemovingWhatIsNotThereDoesNothing) {
    const auto a = Recorder("A");
    EXPECT_NO_THROW(MessageHub::RemoveListener("absent", a));
    MessageHub::AddListener("evt", a);
    // The name and the signature both match, yet this callback is not in the chain, so the removal
    // has nothing to take out and the count stays at 1.
    MessageHub::RemoveListener("evt", Recorder("never added"));
    EXPECT_EQ(MessageHub::GetListenerCount("evt"), 1);
}

TEST_F(MessageHubTest, AddingAnotherSignatureThrowsAndLeavesTheChain) {
    int got = 0;
    MessageHub::AddListener<int>("score", [&](int v) { got = v; });

    try {
        MessageHub::AddListener<std::string>("score", [](const std::string&) {});
        FAIL() << "expected MessageHubListenerException";
    } catch (const MessageHubListenerException& error) {
        EXPECT_THAT(error.what(), HasSubstr("\"score\""));
        EXPECT_THAT(error.what(), HasSubstr("MessageCallback<int>"));
        // Standard libraries spell out the full name of std::string differently, so only the
        // common start of it is compared.
        EXPECT_THAT(error.what(), HasSubstr("MessageCallback<std::"));
    }
    EXPECT_THROW(MessageHub::AddListener("score", [] {}), MessageHubListenerException);

    // The signature is checked before the chain is touched: after two refused additions the int
    // listener is still alone and still receives 5.
    EXPECT_EQ(MessageHub::GetListenerCount("score"), 1);
    MessageHub::Broadcast<int>("score", 5);
    EXPECT_EQ(got, 5);
}

TEST_F(MessageHubTest, RemovingAnotherSignatureThrowsAndLeavesTheChain) {
    MessageHub::AddListener<int>("score", [](int) {});
    try {
        // The check on removal compares signatures first, so a callback that was never added
        // throws here, while one with the right signature would be ignored.
        MessageHub::RemoveListener<int, int>("score", [](int, int) {});
        FAIL() << "expected MessageHubListenerException";
    } catch (const MessageHubListenerException& error) {
        EXPECT_THAT(error.what(), HasSubstr("\"score\""));
        EXPECT_THAT(error.what(), HasSubstr("MessageCallback<int, int>"));
    }
    EXPECT_EQ(MessageHub::GetListenerCount("score"), 1);
}

TEST_F(MessageHubTest, BroadcastWithAnotherSignatureThrowsAndCallsNobody) {
    // This counter hides the fixture's list of the same name. Both listeners share it, so zero
    // proves that neither was reached by a mismatched broadcast.
    int calls = 0;
    MessageHub::AddListener<int>("typed", [&](int) { ++calls; });
    MessageHub::AddListener("untyped", [&] { ++calls; });

    EXPECT_THROW(MessageHub::Broadcast<std::string>("typed", "x"), MessageHubBroadcastException);
    EXPECT_THROW((MessageHub::Broadcast<int, int>("typed", 1, 2)), MessageHubBroadcastException);
    EXPECT_THROW(MessageHub::Broadcast("typed"), MessageHubBroadcastException);
    EXPECT_THROW(MessageHub::Broadcast<int>("untyped", 1), MessageHubBroadcastException);
    EXPECT_EQ(calls, 0);

    try {
        // The literal 1 would convert to int, but the signature comes from the template argument,
        // and long does not match int.
        MessageHub::Broadcast<long>("typed", 1);
        // ADD_FAILURE lets the test go on where FAIL would return, so the matching broadcast below
        // runs in either case.
        ADD_FAILURE() << "expected MessageHubBroadcastException";
    } catch (const MessageHubBroadcastException& error) {
        EXPECT_THAT(error.what(), HasSubstr("\"typed\""));
    }
    MessageHub::Broadcast<int>("typed", 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(MessageHubTest, EmptyListenerEntersTheNameWithoutListeners) {
    // An empty callback still creates the entry. Broadcasting to a name with an entry but no
    // listeners throws, whereas a name without an entry is passed over in silence.
    MessageHub::AddListener<int>("evt", nullptr);
    EXPECT_EQ(MessageHub::GetListenerCount("evt"), 0);
    EXPECT_THROW(MessageHub::Broadcast<int>("evt", 1), MessageHubBroadcastException);
}

TEST_F(MessageHubTest, ListenerErrorStopsTheBroadcast) {
    MessageHub::AddListener("evt", Recorder("A"));
    MessageHub::AddListener("evt", [] { throw std::runtime_error("listener failed"); });
    MessageHub::AddListener("evt", Recorder("C"));

    // The listener's own exception reaches the caller of Broadcast unchanged. A has already run by
    // then and C is never reached.
    EXPECT_THROW(MessageHub::Broadcast("evt"), std::runtime_error);
    EXPECT_THAT(calls, ElementsAre("A"));
}

// Changes made by listeners during a broadcast apply from the following broadcast.
TEST_F(MessageHubTest, ListenersChangingTheChainDoNotBreakTheBroadcast) {
    const auto late = Recorder("late");
    const auto added = Recorder("added");
    // Declared before it is assigned so that the lambda can name it. The lambda holds it by
    // reference, so the variable has to outlive both broadcasts.
    MessageCallback<> self;
    self = [&] {
        calls.push_back("self");
        MessageHub::RemoveListener("evt", self);  // unsubscribes itself
        MessageHub::RemoveListener("evt", late);  // and one that comes later
        MessageHub::AddListener("evt", added);
    };
    MessageHub::AddListener("evt", self);
    MessageHub::AddListener("evt", late);

    MessageHub::Broadcast("evt");
    // The running broadcast keeps the chain it started with: late still runs although it was just
    // removed, and added does not run yet.
    EXPECT_THAT(calls, ElementsAre("self", "late"));

    calls.clear();
    MessageHub::Broadcast("evt");
    EXPECT_THAT(calls, ElementsAre("added"));
}

TEST_F(MessageHubTest, ListenerDroppingTheWholeEntryDuringBroadcast) {
    const auto tail = Recorder("tail");
    MessageCallback<int> first;
    first = [&](int) {
        MessageHub::RemoveListener<int>("evt", first);
        MessageHub::Cleanup();  // the entry and its chain are gone from the table
        calls.push_back("first");
    };
    MessageHub::AddListener<int>("evt", first);
    // Adapts a recorder that takes no argument to a message that carries an int.
    MessageHub::AddListener<int>("evt", [&](int) { tail(); });

    MessageHub::Broadcast<int>("evt", 1);
    // The tail runs after its entry has been erased, so a broadcast has to hold on to its chain
    // until it ends. Walking the table's own chain would read callbacks that are already gone.
    EXPECT_THAT(calls, ElementsAre("first", "tail"));
    EXPECT_EQ(MessageHub::GetListenerCount("evt"), 0);
}

TEST_F(MessageHubTest, CleanupKeepsOnlyPermanentNames) {
    MessageHub::AddListener("view_shown", Recorder("shown"));
    MessageHub::AddListener<int>("screen_refresh", [](int) {});
    MessageHub::AddListener("screen_closed", Recorder("closed"));
    // The mark goes by name, and it works here although the listener was added earlier.
    MessageHub::MarkPermanent("view_shown");

    MessageHub::Cleanup();

    EXPECT_EQ(MessageHub::GetListenerCount("view_shown"), 1);
    EXPECT_EQ(MessageHub::GetListenerCount("screen_refresh"), 0);
    EXPECT_EQ(MessageHub::GetListenerCount("screen_closed"), 0);
    MessageHub::Broadcast("view_shown");
    // Cleaning removed the entry as well as the listener, so this broadcast is silent instead of
    // throwing.
    MessageHub::Broadcast("screen_closed");
    EXPECT_THAT(calls, ElementsAre("shown"));
}

TEST_F(MessageHubTest, DumpWritesEveryEntryToTheLog) {
    platform::testing::LogCapture log;
    MessageHub::AddListener<int>("score", [](int) {});
    MessageHub::AddListener<int>("entered", nullptr);
    MessageHub::DumpEventTable();
    EXPECT_TRUE(log.contains("score -> MessageCallback<int>"));
    // An entry without listeners is listed too; only its name and the arrow are checked.
    EXPECT_TRUE(log.contains("entered -> "));
}

// --- clean-up at scene changes ---

class MessageHubCleanerTest : public platform::testing::RuntimeTest {
protected:
    void SetUp() override {
        MessageHub::Reset();
        keeper = platform::GameObject::Create("hub");
        // Without this the hub object would go away with the old scene, and its cleaner with it.
        platform::Object::DontDestroyOnLoad(keeper.get());
        cleaner = keeper->AddComponent<MessageHubCleaner>();
        // The function runs when the scene is loaded, so NewScreen subscribes in the middle of the
        // scene change.
        platform::SceneManager::RegisterScene(
            "Next", [] { platform::GameObject::Create("screen")->AddComponent<NewScreen>(); });
    }
    void TearDown() override { MessageHub::Reset(); }

    // A component of the incoming scene that subscribes as it wakes.
    class NewScreen : public platform::Behaviour {
    protected:
        void Awake() override {
            MessageHub::AddListener("new_screen", [] {});
        }
    };

    // The tick carries the requested load through, so listener counts can be checked as soon as
    // this returns.
    void ChangeScene() {
        platform::SceneManager::LoadScene("Next");
        tick();
    }

    platform::Ref<platform::GameObject> keeper;
    platform::Ref<MessageHubCleaner> cleaner;
};

// The order inside the scene change matters: the cleaning has to come before the new scene's
// components wake. Done afterwards, it would also drop new_screen, which is not marked permanent.
TEST_F(MessageHubCleanerTest, SceneChangeDropsAllButPermanentNames) {
    MessageHub::AddListener("view_shown", [] {});
    MessageHub::MarkPermanent("view_shown");
    MessageHub::AddListener<int>("old_screen", [](int) {});

    ChangeScene();

    EXPECT_EQ(MessageHub::GetListenerCount("view_shown"), 1);
    EXPECT_EQ(MessageHub::GetListenerCount("old_screen"), 0);
    // What the new scene subscribed while waking is kept.
    EXPECT_EQ(MessageHub::GetListenerCount("new_screen"), 1);
}

TEST_F(MessageHubCleanerTest, DestroyedCleanerNoLongerCleans) {
    platform::Object::Destroy(cleaner);
    // The tick lets the destruction take effect before the scene changes.
    tick();
    MessageHub::AddListener<int>("old_screen", [](int) {});

    ChangeScene();

    // The hub does not react to scene changes by itself; without a cleaner even an unmarked name
    // survives.
    EXPECT_EQ(MessageHub::GetListenerCount("old_screen"), 1);
}

}  // namespace
