/*
 * Checks how a blackboard's variables are loaded from and saved to one text on the server, and how
 * a ticker drives flow steps frame by frame. Most store tests use the scripted service, which
 * answers at once; one goes through the title backend and has to tick until the answer is in.
 * Initialize already reads the server, so a test that also calls Load causes two reads. The dialog
 * recorder, the debug build flag and the preference are shared by the whole process, so the
 * fixture resets them around each test.
 */
#include "game/backend/services/server_key_value_store.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/backend/playfab/user_data_key_value_service.h"
#include "game/backend/services/flow_step_ticker.h"
#include "game/framework/flow_step_host.h"
#include "game/ui/system_dialog.h"
#include "platform/core/game_object.h"
#include "platform/core/player_prefs.h"
#include "tests/game/backend/scripted_key_value_service.h"
#include "tests/game/backend/title_backend_fixture.h"
#include "tests/platform/core/log_capture.h"

namespace {

using platform::bt::Blackboard;
using platform::testing::LogCapture;

class ServerKeyValueStoreTest : public TitleBackendTest {
protected:
    ServerKeyValueStoreTest() {
        SystemDialog::Reset();
        SystemDialog::SetRecorder([this](const SystemDialog::Box& box) { boxes.push_back(box); });
        platform::PlayerPrefs::DeleteKey(ServerKeyValueStore::kDebugPreferenceKey);
    }
    // The debug build setting is static and would otherwise carry over into the tests that follow.
    ~ServerKeyValueStoreTest() override {
        SystemDialog::Reset();
        ServerKeyValueStore::SetDebugBuildForTests(std::nullopt);
    }
    // A fresh object with the flags' defaults and the store on it.
    platform::Ref<ServerKeyValueStore> MakeStore() {
        const platform::Ref<platform::GameObject> object = platform::GameObject::Create("Progress");
        // Each call replaces the board member, so checks made after a second MakeStore look at the
        // new object's variables. The store is added to the same object once the flags are set.
        board = object->AddComponent<Blackboard>();
        board->SetValue("tutorialDone", false);
        board->SetValue("shopSeen", false);
        board->SetValue("visits", 0);
        return object->AddComponent<ServerKeyValueStore>();
    }
    // Looks into the database directly. No value means the key was never written, which differs
    // from an empty text, the state after the store has cleared it.
    std::optional<std::string> Stored() {
        const auto data = backend->Database().userData(player, false, {ServerKeyValueStore::kKey});
        const auto it = data.find(ServerKeyValueStore::kKey);
        return it == data.end() ? std::nullopt : std::optional<std::string>(it->second);
    }

    platform::Ref<Blackboard> board;
    std::vector<SystemDialog::Box> boxes;
};

TEST_F(ServerKeyValueStoreTest, AStoredTextTheBlackboardCannotReadIsEmptiedOnTheServer) {
    ServiceLocator::Add(std::make_shared<UserDataKeyValueService>());
    backend->Database().setUserData(player, false, ServerKeyValueStore::kKey,
                                    R"({"variables":[{"name":"x","type":"System.Object","value":1}]})");
    LogCapture log;
    MakeStore()->Initialize();
    // The read and the write that follows it take several frames here, so the test waits for the
    // result instead of checking at once.
    ASSERT_TRUE(TickUntil([&] { return Stored() == ""; }));
    EXPECT_TRUE(log.contains(ServerKeyValueStore::kCannotRestore));
    EXPECT_EQ(board->Get<bool>("tutorialDone"), false);

    // The next start finds nothing to restore and writes nothing.
    backend->ClearCallLog();
    MakeStore()->Initialize();
    // Six frames leave time for a write to show up, so the single read in the log means that none
    // was sent.
    tick(6);
    EXPECT_EQ(Operations(), (std::vector<std::string>{"GetUserData"}));
}

// The text is made by one board and read into another. The second MakeStore starts with false and
// 0, so the true and the 4 at the end can only have come from the service.
TEST_F(ServerKeyValueStoreTest, AReadableTextRestoresTheBlackboard) {
    ScriptedKeyValueService service;
    ServiceLocator::Register(service);
    platform::Ref<ServerKeyValueStore> store = MakeStore();
    board->SetValue("tutorialDone", true);
    board->SetValue("visits", 4);
    service.value = board->Serialize();
    store = MakeStore();
    int loaded = 0;
    store->Initialize();
    store->Load([&] { ++loaded; }, nullptr);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(board->Get<bool>("tutorialDone"), true);
    EXPECT_EQ(board->Get<std::int32_t>("visits"), 4);
    EXPECT_TRUE(service.writes.empty());
}

// One answer to a read and the texts that a single read then writes back; an empty list means that
// nothing is written.
struct LoadCase {
    const char* name;
    std::optional<std::string> value;
    bool fails;
    std::vector<std::string> written;
};

class ServerKeyValueLoadTest : public ServerKeyValueStoreTest,
                               public ::testing::WithParamInterface<LoadCase> {};

// No value and an empty text are both a fresh start and write nothing. A text that cannot be
// parsed still ends in the done callback, while a refused read passes on its message; in both
// cases an empty text is written. The flag keeps its default throughout.
TEST_P(ServerKeyValueLoadTest, WhatArrivesDecidesWhatIsWrittenBack) {
    ScriptedKeyValueService service;
    ServiceLocator::Register(service);
    service.value = GetParam().value;
    if (GetParam().fails) service.readError = ApiError("read refused", ApiError::kStatusOk);
    std::vector<std::string> seen;
    const platform::Ref<ServerKeyValueStore> store = MakeStore();
    store->Initialize();
    store->Load([&] { seen.push_back("done"); }, [&](const std::string& error) { seen.push_back(error); });
    std::vector<std::string> written;
    for (const auto& [key, text] : service.writes) {
        EXPECT_EQ(key, ServerKeyValueStore::kKey);
        written.push_back(text);
    }
    // Initialize and the explicit Load each wrote what they wrote.
    std::vector<std::string> expected = GetParam().written;
    // Two reads took place, so the expected writes are listed twice. Only Load was given
    // callbacks, which is why seen has one entry.
    expected.insert(expected.end(), GetParam().written.begin(), GetParam().written.end());
    EXPECT_EQ(written, expected);
    EXPECT_EQ(seen, (std::vector<std::string>{GetParam().fails ? "read refused" : "done"}));
    EXPECT_EQ(board->Get<bool>("tutorialDone"), false);
}

INSTANTIATE_TEST_SUITE_P(Values, ServerKeyValueLoadTest,
                         ::testing::Values(LoadCase{"null", std::nullopt, false, {}},
                                           LoadCase{"empty", std::string(), false, {}},
                                           LoadCase{"unreadable", std::string("{oops"), false, {""}},
                                           LoadCase{"error", std::nullopt, true, {""}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both switches are needed: the preference and a debug build. Then the bool variables become true,
// the number keeps its 0 and the server is not even read. With the build flag off, the same
// preference has no effect.
TEST_F(ServerKeyValueStoreTest, ADebugBuildWithTheDebugPreferenceSetsEveryFlagAndSendsNothing) {
    ScriptedKeyValueService service;
    ServiceLocator::Register(service);
    platform::PlayerPrefs::SetString(ServerKeyValueStore::kDebugPreferenceKey, "true");
    ServerKeyValueStore::SetDebugBuildForTests(true);
    MakeStore()->Initialize();
    EXPECT_EQ(board->Get<bool>("tutorialDone"), true);
    EXPECT_EQ(board->Get<bool>("shopSeen"), true);
    EXPECT_EQ(board->Get<std::int32_t>("visits"), 0);
    EXPECT_EQ(service.reads, 0);

    // A release build ignores the preference.
    ServerKeyValueStore::SetDebugBuildForTests(false);
    MakeStore()->Initialize();
    EXPECT_EQ(service.reads, 1);
    EXPECT_EQ(board->Get<bool>("tutorialDone"), false);
}

// The failed write goes to the store's retry policy, which shows a box and keeps the retry until
// the box is closed. That makes one write before closing and two after it.
TEST_F(ServerKeyValueStoreTest, AFailedSaveShowsTheServerErrorBoxAndClosingItSendsItAgain) {
    ScriptedKeyValueService service;
    ServiceLocator::Register(service);
    service.writeFailure = ApiError("timeout", 503);
    const platform::Ref<ServerKeyValueStore> store = MakeStore();
    // The scripted value is null, so Initialize writes nothing and the failure is left for Save.
    store->Initialize();
    store->Save("{}");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(service.writes.size(), 1u);
    boxes[0].onClose();
    EXPECT_EQ(service.writes.size(), 2u);
}

// Asking for the instance does not create one: it is null until a store is registered.
TEST_F(ServerKeyValueStoreTest, TheInstanceIsTheRegisteredOneOrNone) {
    EXPECT_EQ(ServerKeyValueStore::Instance(), nullptr);
    const platform::Ref<ServerKeyValueStore> store = MakeStore();
    ServiceLocator::Register(store);
    EXPECT_EQ(ServerKeyValueStore::Instance(), store.get());
    store->set_Entered(true);
    EXPECT_TRUE(ServerKeyValueStore::Instance()->get_Entered());
}

TEST_F(ServerKeyValueStoreTest, TheTickerAdvancesItsHostsRootByOneEveryFrame) {
    const platform::Ref<platform::GameObject> object = platform::GameObject::Create("Ticker");
    const platform::Ref<FlowStepTicker> ticker = object->AddComponent<FlowStepTicker>();
    ServiceLocator::Register(ticker);
    // The ticker's step is looked at only after a first frame has run.
    tick();
    ASSERT_TRUE(ticker->get_Step());
    const platform::Ref<FlowStepHost> host = object->GetComponent<FlowStepHost>();
    ASSERT_TRUE(host);
    EXPECT_EQ(ticker->get_Step(), host->get_Root());
    EXPECT_EQ(&FlowStepTicker::Instance(), ticker.get());
    std::vector<double> steps;
    // The condition returns false so that the step never completes and is asked again in each
    // frame. It gets 1.0 every time: time on this root counts frames, not seconds.
    ticker->get_Step()->Then("count", StepCondition([&](FlowStep&, double dt) {
                                 steps.push_back(dt);
                                 return false;
                             }));
    tick(4);
    ASSERT_GE(steps.size(), 3u);
    for (const double dt : steps) EXPECT_DOUBLE_EQ(dt, 1.0);
}

// Each MoveNext advances the step by 1. After Dispose it returns false and leaves the step alone,
// so the time stays at 1.0 after two calls.
TEST(FlowStepTickerEnumeratorTest, CannotBeResetAndEndsWhenDisposed) {
    auto step = std::make_shared<FlowStep>(false, true, true);
    FlowStepTicker::TickEnumerator ticks(step);
    EXPECT_TRUE(ticks.MoveNext());
    EXPECT_THROW(ticks.Reset(), std::logic_error);
    ticks.Dispose();
    EXPECT_FALSE(ticks.MoveNext());
    EXPECT_DOUBLE_EQ(step->get_Time(), 1.0);
}

}  // namespace
