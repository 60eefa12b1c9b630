// The developer panel and the two data tools: pressed through the immediate-mode GUI or their
// handlers, acting only in a development build, writing through the store and the API service.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/backend/services/server_key_value_store.h"
#include "game/boot/boot_types.h"
#include "game/boot/dev/data_tools.h"
#include "game/boot/dev/dev_tool_names.h"
#include "game/boot/dev/developer_panel.h"
#include "game/framework/service_locator.h"
#include "game/services/scene_transition_service.h"
#include "game/ui/settings/options_info_panel.h"
#include "platform/core/build_info.h"
#include "platform/core/caching.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/scene_manager.h"
#include "platform/core/type_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/immediate_gui.h"
#include "tests/game/backend/load_chain_fixture.h"
#include "tests/game/backend/scripted_key_value_service.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using platform::bt::Blackboard;

// These tests drive the developer panel, the blackboard flag editor and the fighter grant tool
// through button presses, toggles and direct handler calls. The first fixture supplies a counted
// boot scene and a store over a scripted key-value service, while the second runs the grant tool
// on a loaded local backend. The services a tool looks up must be registered before it is used, so
// tests call BootScene or Store first and create the tool after. Locator, GUI, build flag and
// cache folder are process-wide, which is why they are reset around the tests.
class DeveloperToolsTest : public platform::testing::RuntimeTest {
protected:
    DeveloperToolsTest() {
        ServiceLocator::Clear();
        platform::ImmediateGui::Reset();
        // The tools act only in a development build, so that is the default here. Tests of a
        // release build switch it off themselves, and the destructor's nullopt drops the override.
        platform::BuildInfo::setDebugBuildForTests(true);
        RegisterBootTypes(platform::TypeRegistry::instance());
    }
    ~DeveloperToolsTest() override {
        platform::BuildInfo::setDebugBuildForTests(std::nullopt);
        // One test points the cache into its own data directory; the empty path keeps that folder
        // from leaking into later tests.
        platform::Caching::SetCacheFolder({});
        platform::ImmediateGui::Reset();
        ServiceLocator::Clear();
    }

    // A boot scene that counts its loads, and the transition service that loads it.
    int* BootScene() {
        // Registering a callback under the boot scene's name makes a load add one to the counter
        // instead of running the boot.
        platform::SceneManager::RegisterScene(SceneTransitionService::SceneName(SceneTransitionService::kBootScene),
                                              [this] { ++bootLoads; });
        const Ref<SceneTransitionService> scenes = GameObject::Create("Scenes")->AddComponent<SceneTransitionService>();
        // Loading the boot scene removes the objects of the scene before it, and the service has
        // to outlive the change it carries out.
        platform::Object::DontDestroyOnLoad(&scenes->gameObject());
        ServiceLocator::Register<SceneTransitionService>(scenes);
        // A pointer is returned, not the number, because the loads happen after this call.
        return &bootLoads;
    }

    // The store with a blackboard of the given bools (and one integer, never listed).
    Ref<ServerKeyValueStore> Store(std::initializer_list<std::pair<const char*, bool>> flags) {
        // The deleter does nothing because keyValues is a member of the fixture. With the default
        // deleter the shared pointer would try to free it.
        ServiceLocator::Add(std::shared_ptr<IKeyValueService>(&keyValues, [](IKeyValueService*) {}));
        const Ref<GameObject> object = GameObject::Create("Progress");
        board = object->AddComponent<Blackboard>();
        const Ref<ServerKeyValueStore> store = object->AddComponent<ServerKeyValueStore>();
        ServiceLocator::Register<ServerKeyValueStore>(store);
        store->Initialize();
        // After the load, which restores the (empty) server copy.
        for (const auto& [name, value] : flags) board->SetValue(name, value);
        board->SetValue("visits", 3);
        // Only writes made by the test's own actions should count, so whatever the set-up wrote is
        // dropped.
        keyValues.writes.clear();
        return store;
    }

    // Needs Store to have run, with its flags already set: the tick starts the editor, which then
    // builds one row per bool. Prefab and container are assigned before that tick for the same
    // reason.
    Ref<BlackboardFlagEditor> Editor() {
        const Ref<GameObject> prefab = GameObject::Create("RowPrefab");
        const Ref<BlackboardFlagRow> row = prefab->AddComponent<BlackboardFlagRow>();
        row->Label = prefab->AddComponent<platform::Text>();
        row->Toggle = prefab->AddComponent<platform::Toggle>();
        const Ref<BlackboardFlagEditor> editor = GameObject::Create("Editor")->AddComponent<BlackboardFlagEditor>();
        editor->RowPrefab = row;
        editor->Container = &GameObject::Create("Rows")->transform();
        tick();
        return editor;
    }

    int bootLoads = 0;
    // Records each write as a pair whose second part is the stored text.
    ScriptedKeyValueService keyValues;
    // Null until Store has run.
    Ref<Blackboard> board;
};

TEST_F(DeveloperToolsTest, RestartPressedByCaptionLoadsTheBootSceneOnlyInADevelopmentBuild) {
    const int* loads = BootScene();
    // The game keeps the panel on the console's object, which lives through scene loads.
    const Ref<DeveloperPanel> panel = GameObject::Create("Dev")->AddComponent<DeveloperPanel>();
    platform::Object::DontDestroyOnLoad(&panel->gameObject());
    // Lifts the condition that an info panel must be active, which this test does not set up.
    panel->alwaysShown = true;
    tick();
    // A press is matched by caption against drawn buttons, so first make sure that a pass has
    // drawn some.
    EXPECT_FALSE(platform::ImmediateGui::LastPass(platform::GuiCommand::Kind::Button).empty());
    // The press takes effect in a later GUI pass, and the scene change needs frames as well, hence
    // the three ticks.
    platform::ImmediateGui::PressButton(DevToolNames::kRestart);
    tick(3);
    EXPECT_EQ(*loads, 1);

    platform::BuildInfo::setDebugBuildForTests(false);
    platform::testing::LogCapture log;
    // Called directly, because the hidden panel draws no button to press. The capture starts just
    // before, so the single warning comes from this call.
    panel->Restart();
    tick(3);
    EXPECT_EQ(*loads, 1) << "a release build restarts nothing";
    EXPECT_EQ(log.count(platform::LogType::Warning), 1u);
    // alwaysShown is still true here, so the build check outranks it.
    EXPECT_FALSE(panel->get_Shown()) << "nor shows the panel";
}

TEST_F(DeveloperToolsTest, ThePanelShowsOnlyWhileAnInfoPanelIsActive) {
    const Ref<DeveloperPanel> panel = GameObject::Create("Dev")->AddComponent<DeveloperPanel>();
    EXPECT_FALSE(panel->get_Shown());
    const Ref<GameObject> info = GameObject::Create("Info");
    info->AddComponent<OptionsInfoPanel>();
    // No tick is needed between the steps: the answer is worked out when asked, and an inactive
    // info panel does not count.
    EXPECT_TRUE(panel->get_Shown());
    info->SetActive(false);
    EXPECT_FALSE(panel->get_Shown());
}

TEST_F(DeveloperToolsTest, CleanCacheWhileTheCacheIsNotReadyRestartsNothing) {
    const int* loads = BootScene();
    const Ref<DeveloperPanel> panel = GameObject::Create("Dev")->AddComponent<DeveloperPanel>();
    // The folder does not exist, which leaves the cache not ready.
    platform::Caching::SetCacheFolder(dataDir.path() / "no-such-cache");
    panel->CleanCacheAndRestart();
    tick(3);
    EXPECT_EQ(*loads, 0);

    // The panel can be used a second time although it is not kept across loads, because the
    // refused call above changed no scene.
    const std::filesystem::path cache = dataDir.path() / "bundles";
    std::filesystem::create_directories(cache);
    // Without a file in the folder the emptiness check below would pass even if nothing were
    // cleaned. The temporary stream closes, and so writes its content, at the end of the
    // statement.
    std::ofstream(cache / "a.bundle") << "x";
    platform::Caching::SetCacheFolder(cache);
    panel->CleanCacheAndRestart();
    tick(3);
    EXPECT_EQ(*loads, 1);
    EXPECT_TRUE(std::filesystem::is_empty(cache)) << "cleaned, the folder kept";
}

TEST_F(DeveloperToolsTest, AnEmptyBlackboardGivesNoRowsAndSetAllDoesNothing) {
    // The board still holds the integer, so this covers a board without bools, not one without
    // variables.
    Store({});
    const Ref<BlackboardFlagEditor> editor = Editor();
    EXPECT_TRUE(editor->get_Rows().empty());
    editor->SetAll(true);
    EXPECT_EQ(board->Get<int>("visits"), 3);
}

TEST_F(DeveloperToolsTest, RowsListTheBoolsInOrderAndWriteTheBlackboard) {
    Store({{"tutorialDone", true}, {"shopSeen", false}});
    const Ref<BlackboardFlagEditor> editor = Editor();
    // Rows follow the order in which the flags were set; sorted by name, shopSeen would come
    // first.
    ASSERT_EQ(editor->get_Rows().size(), 2u);
    EXPECT_EQ(editor->get_Rows()[0]->get_Name(), "tutorialDone");
    EXPECT_TRUE(editor->get_Rows()[0]->Toggle->isOn());
    EXPECT_EQ(&*editor->get_Rows()[1]->transform().parent(), editor->Container.get());
    // Changing the toggle fires its listener, and the write to the board comes from there.
    editor->get_Rows()[1]->Toggle->setIsOn(true);
    EXPECT_EQ(board->Get<bool>("shopSeen"), true);
    editor->SetAll(false);
    EXPECT_EQ(board->Get<bool>("tutorialDone"), false);
    EXPECT_EQ(board->Get<bool>("shopSeen"), false);
    // Store creates variables by setting them, so a handler that wrote without looking the name up
    // first would bring this one into being.
    editor->OnRowChanged("gone", true);
    EXPECT_FALSE(board->Find("gone")) << "a row whose variable is gone changes nothing";
}

TEST_F(DeveloperToolsTest, ClearServerCopyThenSaveRestoresTheServerCopyAndAReleaseBuildWritesNothing) {
    Store({{"tutorialDone", true}});
    const Ref<BlackboardFlagEditor> editor = Editor();
    // Clearing writes an empty text to the server only. The board keeps its values, so Save can
    // then write them all back.
    editor->ClearServerCopy();
    editor->Save();
    ASSERT_EQ(keyValues.writes.size(), 2u);
    EXPECT_EQ(keyValues.writes[0].second, "");
    EXPECT_EQ(keyValues.writes[1].second, board->Serialize());
    platform::BuildInfo::setDebugBuildForTests(false);
    editor->ClearServerCopy();
    editor->Save();
    // Still the two writes from before, so neither call of the release build reached the service.
    EXPECT_EQ(keyValues.writes.size(), 2u);
}

// The data tools' dialog as shipped: its buttons reach the flag editor, and the grant tool's button is bound.
TEST_F(DeveloperToolsTest, TheShippedDialogsButtonsReachTheFlagEditor) {
    // The runtime restarts with the shipped resources first; Store then creates its objects in the
    // new runtime.
    platform::RuntimeOptions chosen = options();
    chosen.resourceRoot = std::filesystem::path(BATTLE_SOURCE_DIR) / "data" / "resources";
    restart(chosen);
    Store({{"tutorialDone", false}, {"shopSeen", false}});
    const auto prefab = platform::Resources::Load<GameObject>(std::string("UI/") + DevToolNames::kSecondDialog);
    ASSERT_TRUE(prefab);
    const Ref<GameObject> dialog = platform::Object::Instantiate(prefab);
    // The dialog's editor builds its rows on this tick, from the board that Store filled.
    tick();
    const Ref<BlackboardFlagEditor> editor = dialog->GetComponentInChildren<BlackboardFlagEditor>();
    ASSERT_TRUE(editor);
    ASSERT_EQ(editor->get_Rows().size(), 2u);
    EXPECT_EQ(editor->get_Rows()[1]->get_Name(), "shopSeen");
    EXPECT_TRUE(editor->get_Rows()[1]->gameObject().activeInHierarchy()) << "rows leave the hidden template";

    // The pointer is tested before the click, so an unbound field fails the test instead of being
    // dereferenced.
    ASSERT_TRUE(editor->AllOnButton && editor->AllOnButton->Click());
    EXPECT_EQ(board->Get<bool>("tutorialDone"), true);
    EXPECT_EQ(board->Get<bool>("shopSeen"), true);
    ASSERT_TRUE(editor->AllOffButton && editor->AllOffButton->Click());
    EXPECT_EQ(board->Get<bool>("shopSeen"), false);
    ASSERT_TRUE(editor->ClearServerCopyButton && editor->ClearServerCopyButton->Click());
    ASSERT_TRUE(editor->SaveButton && editor->SaveButton->Click());
    // The two buttons that set all flags change the board alone, so only clearing and saving are
    // counted. The check stands before the flush, which is tested just for being bound and
    // clickable.
    ASSERT_EQ(keyValues.writes.size(), 2u);
    EXPECT_EQ(keyValues.writes[0].second, "");
    EXPECT_EQ(keyValues.writes[1].second, board->Serialize());
    ASSERT_TRUE(editor->FlushButton && editor->FlushButton->Click());

    const Ref<FighterGrantTool> grant = dialog->GetComponentInChildren<FighterGrantTool>();
    ASSERT_TRUE(grant && grant->FighterList && grant->GrantButton);
    // Exactly one listener: with none the button would be dead, with two a single press would call
    // twice.
    EXPECT_EQ(grant->GrantButton->listenerCount(), 1u);
}

// The grant tool over the local backend of the fixture world.
class FighterGrantToolTest : public LoadChainTest {
protected:
    // The base set-up comes first, then the load that gives the tool its master data and its
    // backend.
    void SetUp() override {
        LoadChainTest::SetUp();
        InstallAndLoad();
        platform::ImmediateGui::Reset();
    }
    void TearDown() override {
        platform::BuildInfo::setDebugBuildForTests(std::nullopt);
        LoadChainTest::TearDown();
    }
    // The dropdown is assigned before the tick, since the tool fills its options on start.
    Ref<FighterGrantTool> Tool() {
        const Ref<GameObject> object = GameObject::Create("Grant");
        const Ref<FighterGrantTool> tool = object->AddComponent<FighterGrantTool>();
        tool->FighterList = object->AddComponent<platform::Dropdown>();
        tick();
        return tool;
    }
    // Adds one for each of the player's items with this id. Tests compare the count before and
    // after, so items the player already holds do not matter.
    std::size_t Held(const std::string& itemId) {
        std::size_t count = 0;
        for (const auto& item : backend->Database().items(backend->PlayerId())) count += item.ItemId == itemId;
        return count;
    }
    // Grants the fighter of option 1 (fighter 2, "fighter_mira") and lets the call run.
    void GrantSecond(FighterGrantTool& tool) {
        tool.FighterList->setValue(1);
        tool.Grant();
        // The backend call finishes over several frames. The same wait serves the refused cases,
        // where an early look would prove nothing.
        for (int i = 0; i < 30; ++i) tick();
    }
};

TEST_F(FighterGrantToolTest, TheListHoldsOneOptionPerFighterOfTheMasterData) {
    const Ref<FighterGrantTool> tool = Tool();
    EXPECT_EQ(tool->FighterList->options().size(), MasterDataStore::Instance().Fighters.size());
    // Options and fighters have equal length because the chosen option's index picks the fighter.
    EXPECT_EQ(tool->get_Fighters().size(), MasterDataStore::Instance().Fighters.size());
    EXPECT_EQ(tool->FighterList->options()[1], "f2 (2) r0");
}

TEST_F(FighterGrantToolTest, ADeveloperAccountInADevelopmentBuildGetsTheFighter) {
    platform::BuildInfo::setDebugBuildForTests(true);
    backend->SetDeveloperRight(true);
    const Ref<FighterGrantTool> tool = Tool();
    const std::size_t before = Held("fighter_mira");
    GrantSecond(*tool);
    EXPECT_EQ(Held("fighter_mira"), before + 1);
}

TEST_F(FighterGrantToolTest, WithoutTheRightOrOutsideADevelopmentBuildNothingIsGranted) {
    struct Case {
        bool development;
        bool right;
    };
    // Each case lacks exactly one of the two conditions, which shows that neither is enough alone.
    // The count is taken anew in each round, as both share one backend.
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        platform::BuildInfo::setDebugBuildForTests(c.development);
        backend->SetDeveloperRight(c.right);
        const Ref<FighterGrantTool> tool = Tool();
        const std::size_t before = Held("fighter_mira");
        GrantSecond(*tool);
        EXPECT_EQ(Held("fighter_mira"), before) << c.development << c.right;
    }
}

}  // namespace
