// The tutorial tree host: a tree starts on its panel (or its match) once the player's flags are known,
// a finished tree sets its flag and saves the flags on the server, a flag already set keeps the tree
// from starting, and a tree that fails, cannot load or loses its match is not remembered.
#include "game/screens/tutorial/tutorial_tree_host.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/backend/services/server_key_value_store.h"
#include "game/battle/game_manager.h"
#include "game/data/battle_player_controllers.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "game/screens/story/scripted_battle_task.h"
#include "game/screens/tutorial/tutorial_task_names.h"
#include "game/ui/ui_names.h"
#include "platform/bt/action_task.h"
#include "platform/bt/blackboard.h"
#include "platform/core/game_object.h"
#include "platform/core/player_prefs.h"
#include "platform/core/type_registry.h"
#include "tests/game/backend/scripted_key_value_service.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using platform::bt::Blackboard;
using State = TutorialTreeHost::State;

// A step that runs until the test gives its result, and counts its stops.
class HostTestStep : public platform::bt::ActionTask {
public:
    static inline int result = 0;  // 0 runs on, 1 succeeds, 2 fails
    static inline int stops = 0;

protected:
    void OnUpdate() override {
        if (result != 0) EndAction(result == 1);
    }
    void OnStop() override { ++stops; }
};

// Reads that answer when the test says, with the copy the server held when they were sent.
class HeldReadService : public ScriptedKeyValueService {
public:
    bool hold = false;
    std::vector<std::function<void()>> held;

    void GetValue(const std::string& key, ValueCallback onSuccess, ApiErrorCallback onError,
                  RetryPolicy retry) override {
        if (!hold) {
            ScriptedKeyValueService::GetValue(key, std::move(onSuccess), std::move(onError), std::move(retry));
            return;
        }
        ++reads;
        held.emplace_back([onSuccess, copy = value] { onSuccess(copy); });
    }
    void AnswerHeld() {
        const std::vector<std::function<void()>> answers = std::move(held);
        held.clear();
        for (const auto& answer : answers) answer();
    }
};

class TutorialTreeHostTest : public platform::testing::RuntimeTest {
protected:
    TutorialTreeHostTest() {
        std::filesystem::create_directories(resources / "Tutorial");
        std::ofstream(resources / "Tutorial" / "Walk.json")
            << R"({"kind": "behaviourTree", "name": "Walk", "root": {"node": "sequence", "children": [
                 {"node": "action", "task": "HostTestStep"}, {"node": "action", "task": "HostTestStep"}]}})";
        platform::RuntimeOptions chosen = options();
        chosen.resourceRoot = resources;
        restart(std::move(chosen));
        platform::TypeRegistry::instance()
            .add<HostTestStep>("HostTestStep")
            .base<platform::bt::ActionTask>()
            .recordAs<platform::bt::ActionTask>();
        HostTestStep::result = 0;
        HostTestStep::stops = 0;
        ServiceLocator::Clear();
    }
    ~TutorialTreeHostTest() override { ServiceLocator::Clear(); }

    // The player's flags as the server keeps them (none: nothing stored yet).
    void Store(const std::string& stored = std::string()) {
        if (!stored.empty()) keyValues.value = stored;
        ServiceLocator::Add(std::shared_ptr<IKeyValueService>(&keyValues, [](IKeyValueService*) {}));
        const Ref<GameObject> object = GameObject::Create("Services");
        board = object->AddComponent<Blackboard>();
        store = object->AddComponent<ServerKeyValueStore>();
        ServiceLocator::Register<ServerKeyValueStore>(store);
        store->Initialize();
    }
    Ref<TutorialTreeHost> Host(const std::string& panel, std::int32_t mode = TutorialTreeHost::kAnyMatch,
                               const std::string& path = "Tutorial/Walk") {
        const Ref<TutorialTreeHost> host = GameObject::Create("Tutorials")->AddComponent<TutorialTreeHost>();
        host->TreePath = path;
        host->DoneFlag = "walkDone";
        host->StartPanel = panel;
        host->MatchMode = mode;
        return host;
    }
    static void Show(const std::string& panel) { MessageHub::Broadcast<std::string>(UiNames::kPanelShown, panel); }

    const std::filesystem::path resources = dataDir.path() / "resources";
    HeldReadService keyValues;
    Ref<Blackboard> board;
    Ref<ServerKeyValueStore> store;
};

TEST_F(TutorialTreeHostTest, ATreeStartsOnItsPanelWalksItsStepsAndIsKeptDoneOnTheServer) {
    Store();
    const Ref<TutorialTreeHost> host = Host("Home");
    tick();
    Show("Shop");
    tick();
    EXPECT_EQ(host->get_State(), State::Waiting);
    Show("Home");
    tick(2);  // the flags answer, the tree starts; its first tick runs the first step
    ASSERT_EQ(host->get_State(), State::Running);
    EXPECT_EQ(host->get_TreeName(), "Walk");
    EXPECT_EQ(host->get_Step(), 1);
    EXPECT_EQ(host->get_StepName(), "HostTestStep");
    HostTestStep::result = 1;
    tick(3);
    EXPECT_EQ(host->get_State(), State::Finished);
    EXPECT_EQ(host->get_Step(), 0);
    EXPECT_EQ(board->Get<bool>("walkDone"), true);
    ASSERT_EQ(keyValues.writes.size(), 1u);
    EXPECT_EQ(keyValues.writes[0].first, ServerKeyValueStore::kKey);

    // The next start reads the saved flags: the tree never starts again.
    const std::string saved = keyValues.writes[0].second;
    restart(options());
    ServiceLocator::Clear();
    Store(saved);
    const Ref<TutorialTreeHost> again = Host("Home");
    tick();
    Show("Home");
    tick(3);
    EXPECT_EQ(again->get_State(), State::Done);
    EXPECT_EQ(again->get_Step(), 0);
}

TEST_F(TutorialTreeHostTest, TreesThatFailOrDoNotLoadAreNotRemembered) {
    struct Case {
        const char* name;
        const char* path;
        int result;
        std::size_t errors;
    };
    for (const Case c : {Case{"a failing step", "Tutorial/Walk", 2, 0}, Case{"no document", "Tutorial/None", 0, 1}}) {
        SCOPED_TRACE(c.name);
        Store();
        platform::testing::LogCapture log;
        const Ref<TutorialTreeHost> host = Host("", TutorialTreeHost::kAnyMatch, c.path);
        HostTestStep::result = c.result;
        tick(3);
        EXPECT_EQ(host->get_State(), State::Failed);
        EXPECT_EQ(log.count(platform::LogType::Error), c.errors);
        EXPECT_FALSE(board->Get<bool>("walkDone").has_value());
        EXPECT_TRUE(keyValues.writes.empty());
        platform::Object::Destroy(&host->gameObject());
        ServiceLocator::Clear();
    }
}

TEST_F(TutorialTreeHostTest, AMatchTreeRunsOnlyWhileItsMatchDoesAndStopsWithIt) {
    Store();
    const Ref<GameManager> manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
    ServiceLocator::Register(manager.get());
    const Ref<TutorialTreeHost> host = Host("", ScriptedBattleTask::kScriptedMatch);
    tick(2);
    EXPECT_EQ(host->get_State(), State::Waiting) << "no match";
    auto other = std::make_shared<BattlePlayerControllers>();
    manager->set_PlayerControllers(other);
    tick(2);
    EXPECT_EQ(host->get_State(), State::Waiting) << "a match of another mode";
    auto scripted = std::make_shared<BattlePlayerControllers>();
    scripted->set_MatchMode(ScriptedBattleTask::kScriptedMatch);
    manager->set_PlayerControllers(scripted);
    tick(2);
    ASSERT_EQ(host->get_State(), State::Running);
    manager->set_PlayerControllers(nullptr);
    tick();
    EXPECT_EQ(host->get_State(), State::Waiting);
    EXPECT_EQ(HostTestStep::stops, 1) << "the running step is stopped with its match";
    EXPECT_TRUE(keyValues.writes.empty());
}

TEST_F(TutorialTreeHostTest, AFailedReadOfTheFlagsKeepsWhatIsKnownAndEmptiesNothing) {
    Store();
    board->SetValue("walkDone", true);  // as the boot's load restored them
    keyValues.readError = ApiError("read refused", 503);
    const Ref<TutorialTreeHost> done = Host("");
    tick(2);
    EXPECT_EQ(done->get_State(), State::Done);
    EXPECT_TRUE(keyValues.writes.empty()) << "the server copy stays";

    board->SetValue("walkDone", false);
    const Ref<TutorialTreeHost> open = Host("");
    tick(2);
    EXPECT_EQ(open->get_State(), State::Running);
    EXPECT_TRUE(keyValues.writes.empty());
}

// Two tutorials: the second's read is sent, the first finishes and saves, then the read answers with
// the copy from before that save. The first's flag must survive the answer and the second's save.
TEST_F(TutorialTreeHostTest, AReadAnsweringWithTheCopyFromBeforeAnotherTutorialsSaveKeepsItsFlag) {
    {
        const Ref<Blackboard> before = GameObject::Create("ServerCopy")->AddComponent<Blackboard>();
        before->SetValue("walkDone", false);
        before->SetValue("seenIntro", true);
        keyValues.value = before->Serialize();
    }
    Store();
    board->SetValue("seenIntro", false);  // known here as off: the server's set flag is added
    const Ref<TutorialTreeHost> first = Host("");
    const Ref<TutorialTreeHost> second = Host("Shop");
    second->DoneFlag = "shopDone";
    tick(2);
    ASSERT_EQ(first->get_State(), State::Running);

    keyValues.hold = true;
    Show("Shop");
    tick();
    ASSERT_EQ(second->get_State(), State::Checking);
    HostTestStep::result = 1;
    tick(3);
    ASSERT_EQ(first->get_State(), State::Finished);
    ASSERT_EQ(keyValues.writes.size(), 1u);

    keyValues.AnswerHeld();
    EXPECT_EQ(board->Get<bool>("walkDone"), true) << "the answer undid the flag set meanwhile";
    EXPECT_EQ(board->Get<bool>("seenIntro"), true);
    tick(3);
    ASSERT_EQ(second->get_State(), State::Finished);
    ASSERT_EQ(keyValues.writes.size(), 2u);
    const Ref<Blackboard> saved = GameObject::Create("Saved")->AddComponent<Blackboard>();
    saved->Deserialize(keyValues.writes[1].second);
    EXPECT_EQ(saved->Get<bool>("walkDone"), true);
    EXPECT_EQ(saved->Get<bool>("shopDone"), true);
    EXPECT_EQ(saved->Get<bool>("seenIntro"), true);
}

// A debug build with the unlock preference sets every flag and skips the load: a server copy with the
// flag still off must not undo that when the tree would start.
TEST_F(TutorialTreeHostTest, FlagsUnlockedByTheDebugPreferenceAreNotReadBackFromTheServer) {
    ServiceLocator::Add(std::shared_ptr<IKeyValueService>(&keyValues, [](IKeyValueService*) {}));
    platform::PlayerPrefs::SetString(ServerKeyValueStore::kDebugPreferenceKey, "true");
    ServerKeyValueStore::SetDebugBuildForTests(true);
    const Ref<GameObject> object = GameObject::Create("Services");
    board = object->AddComponent<Blackboard>();
    board->SetValue("walkDone", false);
    keyValues.value = board->Serialize();  // the server keeps the flag off
    store = object->AddComponent<ServerKeyValueStore>();
    ServiceLocator::Register<ServerKeyValueStore>(store);
    store->Initialize();
    ServerKeyValueStore::SetDebugBuildForTests(std::nullopt);
    platform::PlayerPrefs::DeleteKey(ServerKeyValueStore::kDebugPreferenceKey);
    ASSERT_EQ(board->Get<bool>("walkDone"), true);

    const Ref<TutorialTreeHost> host = Host("");
    tick(2);
    EXPECT_EQ(host->get_State(), State::Done);
    EXPECT_EQ(board->Get<bool>("walkDone"), true);
    EXPECT_EQ(keyValues.reads, 0);
}

// A returning player's flag ends the wait at once: the first battle's host, whose scripted fight a
// returning player never starts, still knows it is done.
TEST_F(TutorialTreeHostTest, AFlagKnownSetEndsTheWaitBeforeItsPanelOrMatch) {
    {
        const Ref<Blackboard> saved = GameObject::Create("ServerCopy")->AddComponent<Blackboard>();
        saved->SetValue("walkDone", true);
        keyValues.value = saved->Serialize();
    }
    Store();
    const Ref<TutorialTreeHost> host = Host("Home", ScriptedBattleTask::kScriptedMatch);
    tick();
    EXPECT_EQ(host->get_State(), State::Done);
    EXPECT_EQ(keyValues.reads, 1) << "only the store's own load";
    Show("Home");
    tick(2);
    EXPECT_EQ(host->get_State(), State::Done);
    EXPECT_EQ(HostTestStep::stops, 0);
}

TEST_F(TutorialTreeHostTest, WithoutAServerStoreTheTreeStillRuns) {
    const Ref<TutorialTreeHost> host = Host("");
    tick();
    EXPECT_EQ(host->get_State(), State::Running);
    HostTestStep::result = 1;
    tick(3);
    EXPECT_EQ(host->get_State(), State::Finished);
}

TEST_F(TutorialTreeHostTest, TheGameAddsItsTwoTutorialsOnce) {
    const Ref<GameObject> services = GameObject::Create("Services");
    TutorialTreeHost::AddGameTutorials(*services);
    TutorialTreeHost::AddGameTutorials(*services);
    const auto hosts = services->GetComponents<TutorialTreeHost>();
    ASSERT_EQ(hosts.size(), 2u);
    EXPECT_EQ(hosts[0]->TreePath, TutorialTaskNames::kHomeTutorialTree);
    EXPECT_EQ(hosts[0]->StartPanel, TutorialTaskNames::kHomeTutorialPanel);
    EXPECT_EQ(hosts[1]->TreePath, TutorialTaskNames::kFirstBattleTree);
    EXPECT_EQ(hosts[1]->MatchMode, ScriptedBattleTask::kScriptedMatch);
}

}  // namespace
