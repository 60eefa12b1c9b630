// The debug battle launcher: the launch record from the controls, the test match, the quick start,
// restoring from the loader, the costume grid and the record applied to the battle scene.
#include "game/battle/debug/debug_battle_launcher.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "fake_battle_core.h"
#include "game/battle/battle_native_bridge.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle/battle_sub_scene_loader.h"
#include "game/battle/battle_types.h"
#include "game/battle/debug/costume_list.h"
#include "game/battle/debug/debug_battle_names.h"
#include "game/battle/debug/debug_variant_panel.h"
#include "game/battle/game_manager.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_player_entry.h"
#include "game/data/bundle_loader.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/service_locator.h"
#include "game/ui/debug/card_selection_screen.h"
#include "game/ui/debug/debug_ui_types.h"
#include "game/ui/ui_types.h"
#include "platform/core/debug.h"
#include "platform/core/resources.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "tests/game/data/bundle_store_fixture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

namespace Names = DebugBattleNames;
using platform::GameObject;
using platform::Ref;

class LauncherTest : public platform::testing::RuntimeTest {
protected:
    LauncherTest() {
        RegisterBattleTypes(platform::TypeRegistry::instance());
        MasterDataStore::ResetInstance();
        ServiceLocator::Clear();
        BattleSceneController::ResetCardTable();
        engine.on(&BattleCoreEngineSendEvent, [this](int id, const void* data, int size) {
            std::vector<int32_t> ints;
            if (data && size >= 4) {
                ints.resize(static_cast<std::size_t>(size) / 4);
                std::memcpy(ints.data(), data, ints.size() * 4);
            } else {
                ints.push_back(static_cast<int32_t>(reinterpret_cast<intptr_t>(data)));
            }
            messages.emplace_back(id, ints);
        });
        engine.on(&BattleCorePollResourceRequest, [](int*, const char**, int*) { return -1; });
        auto root = GameObject::Create("Root");
        auto parent = GameObject::Create("Panel");
        parent->transform().SetParent(&root->transform(), false);
        auto object = GameObject::Create("Launcher");
        object->transform().SetParent(&parent->transform(), false);
        launcher = object->AddComponent<DebugBattleLauncher>();
        cpu = Make<platform::Toggle>(Names::kCpuOption);
        noTimeLimit = Make<platform::Toggle>(Names::kNoTimeLimit);
        shortList = Make<platform::Toggle>(Names::kShortListToggle);
        stages = Make<platform::Dropdown>(Names::kStageList);
        for (int side = 1; side <= 2; ++side) {
            auto grades = Make<platform::Dropdown>("Side" + std::to_string(side) + "GradeList");
            grades->AddOptions({"1", "2", "3", "4", "5"});
        }
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        BattleNativeBridge::Shutdown();
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
        BattleSceneController::ResetCardTable();
    }

    template <class T>
    Ref<T> Make(const std::string& name) {
        return GameObject::Create(name)->AddComponent<T>();
    }
    Ref<BattleSubSceneLoader> Loader() { return Make<BattleSubSceneLoader>(Names::kSubSceneLoader); }
    Ref<GameManager> Manager() {
        Ref<GameManager> manager = Make<GameManager>("GameManager");
        ServiceLocator::Register(manager.get());
        return manager;
    }
    void SetGrade(int side, int grade) {
        GameObject::Find("Side" + std::to_string(side) + "GradeList")
            ->GetComponent<platform::Dropdown>()
            ->setValue(grade - 1);
    }

    FakeBattleCore engine;
    std::vector<std::pair<int, std::vector<int32_t>>> messages;
    Ref<DebugBattleLauncher> launcher;
    Ref<platform::Toggle> cpu;
    Ref<platform::Toggle> noTimeLimit;
    Ref<platform::Toggle> shortList;
    Ref<platform::Dropdown> stages;
};

TEST_F(LauncherTest, WithTheCpuOptionOffBothCpuInputsAreMinusOneAndTheOpponentHasNoStrength) {
    const auto loader = Loader();
    const auto manager = Manager();
    Make<platform::InputField>(Names::kCpuLevelInput)->setText("7");
    launcher->StartBattle(0);
    ASSERT_TRUE(loader->get_SavedSetup());
    EXPECT_EQ(loader->get_SavedSetup()->param0, -1);
    EXPECT_EQ(loader->get_SavedSetup()->param1, -1);
    const auto match = manager->get_PlayerControllers();
    ASSERT_TRUE(match);
    ASSERT_EQ(match->Entries.size(), 2u);
    EXPECT_EQ(match->Entries[1]->get_CpuStrength(), -1.0f);
    EXPECT_EQ(match->Entries[0]->get_Opponent(), match->Entries[1].get());
    EXPECT_EQ(match->get_MatchType(), -1);
    EXPECT_FALSE(match->get_SubmitResult());
    EXPECT_EQ(match->Entries[1]->get_PlayerIndex(), 1);
}

TEST_F(LauncherTest, WithTheCpuOptionOnTheInputsAreReadAndANonNumberGivesZero) {
    cpu->setIsOn(true);
    Make<platform::InputField>(Names::kCpuLevelInput)->setText("7");
    Make<platform::InputField>(Names::kCpuSecondInput)->setText("seven");
    const BattleLaunchSetup settings = launcher->ReadControls(0);
    EXPECT_EQ(settings.param0, 7);
    EXPECT_EQ(settings.param1, 0);
    EXPECT_TRUE(settings.CpuOption);
}

TEST_F(LauncherTest, TheNoTimeLimitOptionGivesMinusOneAndOtherwiseSixty) {
    EXPECT_EQ(launcher->ReadControls(0).battleParam, 60);
    noTimeLimit->setIsOn(true);
    EXPECT_EQ(launcher->ReadControls(0).battleParam, -1);
}

struct GradeCase {
    int grade;
    int baseHp;
};

class QuickStartTest : public LauncherTest, public testing::WithParamInterface<GradeCase> {};

TEST_P(QuickStartTest, SideOneGetsTheBaseHpOfItsGrade) {
    const auto loader = Loader();
    const auto manager = Manager();
    DebugBattleLauncher::get_QuickStart().Side1Grade = GetParam().grade;
    launcher->QuickStart();
    const auto match = manager->get_PlayerControllers();
    ASSERT_TRUE(match);
    EXPECT_EQ(match->Entries[0]->get_Unit()->get_MaxHp(), GetParam().baseHp);
    EXPECT_EQ(match->Entries[1]->get_Unit()->get_MaxHp(), 400);
    EXPECT_EQ(match->get_RoundTime(), 60.0f);
    ASSERT_TRUE(loader->get_SavedSetup());
    EXPECT_EQ(loader->get_SavedSetup()->engineMode, 2);
    EXPECT_TRUE(GameObject::Find(Names::kLaunchMarker));
}

INSTANTIATE_TEST_SUITE_P(Grades, QuickStartTest,
                         testing::Values(GradeCase{1, 400}, GradeCase{2, 800}, GradeCase{3, 1200},
                                         GradeCase{4, 1600}, GradeCase{5, 400}));

TEST(LauncherClassValues, FollowTheTable) {
    const std::vector<std::pair<int, int>> table{{203, 4}, {204, 3}, {205, 2}, {209, 1},
                                                 {206, 0}, {207, 0}, {208, 0}, {999, 0}};
    for (const auto& [id, value] : table) EXPECT_EQ(DebugBattleLauncher::ClassValue(id), value) << id;
}

TEST_F(LauncherTest, RestoringWithTheShortListOnRebuildsItAndSelectsTheSavedStage) {
    const auto loader = Loader();
    BattleLaunchSetup saved;
    saved.debugSwitch = true;
    saved.label = Names::kShortStages[1];
    saved.unitId1 = 203;
    saved.unitId2 = 209;
    saved.grade1 = 4;
    saved.battleParam = -1;
    loader->Store(saved);
    shortList->SetIsOnWithoutNotify(false);
    stages->AddOptions({"left over"});
    launcher->RestoreFromLoader();
    EXPECT_TRUE(launcher->ShortStageList);
    EXPECT_EQ(stages->options().size(), Names::kShortStageOptions.size());
    EXPECT_EQ(stages->value(), 1);
    EXPECT_EQ(launcher->ReadControls(0).label, Names::kShortStages[1]);
    EXPECT_EQ(launcher->CharacterIds, (std::array<int32_t, 2>{203, 209}));
    EXPECT_EQ(DebugBattleLauncher::ReadGrade(1), 4);
    EXPECT_TRUE(noTimeLimit->isOn());
}

TEST_F(LauncherTest, TheFullListSelectsItsSecondStage) {
    shortList->SetIsOnWithoutNotify(false);
    launcher->RefreshStageList();
    EXPECT_EQ(stages->options().size(), Names::kFullStages.size());
    EXPECT_EQ(stages->value(), 1);
    EXPECT_EQ(stages->shownText(), Names::kFullStages[1]);
}

TEST(LauncherCostumeGrid, TheSeventhButtonSitsInTheThirdRow) {
    const platform::Vector3 at = DebugBattleLauncher::CostumeButtonPosition(6);
    EXPECT_EQ(at.x, 336.0f);
    EXPECT_EQ(at.y, -777.0f);
    EXPECT_EQ(DebugBattleLauncher::CostumeButtonPosition(4).x, 336.0f + 226.0f);
}

TEST_F(LauncherTest, StartingWithoutTheSubSceneLoaderDoesNothing) {
    const auto manager = Manager();
    launcher->StartBattle(1);
    EXPECT_FALSE(manager->get_PlayerControllers());
    EXPECT_FALSE(GameObject::Find(Names::kLaunchMarker));
}

TEST_F(LauncherTest, LaunchKindTwoCreatesTheMarker) {
    const auto loader = Loader();
    launcher->StartBattle(0);
    EXPECT_EQ(loader->get_SavedSetup()->engineMode, 6);
    EXPECT_FALSE(GameObject::Find(Names::kLaunchMarker));
    launcher->StartBattle(1);
    EXPECT_EQ(loader->get_SavedSetup()->engineMode, 2);
    EXPECT_TRUE(GameObject::Find(Names::kLaunchMarker));
}

TEST_F(LauncherTest, ATypedIdThatIsNotANumberIsIgnored) {
    const auto field = Make<platform::InputField>(Names::kCharacterInput);
    field->setText("20x");
    launcher->EditedSide = 1;
    launcher->SelectTypedCharacter();
    EXPECT_EQ(launcher->CharacterIds[0], 204);
    field->setText("207");
    launcher->SelectTypedCharacter();
    EXPECT_EQ(launcher->CharacterIds[0], 207) << "no button for 207: no picture, but the choice holds";
}

TEST_F(LauncherTest, AMissingCharacterButtonSetsNoPictureAndWarnsOnce) {
    const auto portrait = Make<platform::Image>(Names::kPortraits[1]);
    portrait->setSprite("before");
    Make<platform::Text>("label")->transform().SetParent(&portrait->transform(), false);
    int warnings = 0;
    const auto id = platform::Debug::logMessageReceived().connect(
        [&](const std::string&, const std::string&, platform::LogType type) {
            if (type == platform::LogType::Warning) ++warnings;
        });
    launcher->SelectSide(208, 2);
    platform::Debug::logMessageReceived().disconnect(id);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(portrait->sprite(), "before");
    EXPECT_EQ(portrait->gameObject().GetComponentInChildren<platform::Text>()->text(), "208");
    Make<platform::Image>(std::string(Names::kCharacterButtonPrefix) + "208")->setSprite("face_208");
    launcher->SelectSide(208, 2);
    EXPECT_EQ(portrait->sprite(), "face_208");
}

TEST_F(LauncherTest, TheStartedBattleRunsInTheBattleSceneWithTheRecordApplied) {
    const auto loader = Loader();
    Manager();
    shortList->setIsOn(true);
    launcher->RefreshStageList();
    Make<platform::Toggle>(Names::kSideSwitches[0])->setIsOn(false);
    Make<platform::Toggle>(Names::kSideSwitches[1])->setIsOn(true);
    Make<platform::Toggle>(Names::kExtraSwitch)->setIsOn(true);
    auto options = Make<platform::Dropdown>(Names::kOptionLists[1]);
    options->AddOptions({"a", "b", "c"});
    options->setValue(2);
    launcher->StartBattle(2);
    const auto scene = GameObject::Create("BattleScene")->AddComponent<BattleSceneController>();
    messages.clear();
    tick();
    EXPECT_FALSE(loader->get_ApplyPending());
    EXPECT_EQ(scene->GetPlayerOptions(0), (std::vector<int32_t>{0}));
    EXPECT_EQ(scene->GetPlayerOptions(1), (std::vector<int32_t>{2}));
    EXPECT_FALSE(scene->get_DamageNumbersShown(0));
    EXPECT_TRUE(scene->get_DamageNumbersShown(1));
    EXPECT_EQ(scene->get_RequestedEngineMode(), 0) << "kind index 2 asks for engine mode 0";
    EXPECT_EQ(scene->get_CardListMode(), 1);
    const auto has = [&](int id, std::vector<int32_t> ints) {
        for (const auto& message : messages)
            if (message.first == id && message.second == ints) return true;
        return false;
    };
    EXPECT_TRUE(has(6, {-1, 60}));
    EXPECT_TRUE(has(0x10006, {1}));
    EXPECT_FALSE(has(0x10007, {1}));
}

}  // namespace

namespace {

// The sample launcher document under data/, with the shipped build information.
class LauncherDocumentTest : public LauncherTest {
protected:
    LauncherDocumentTest() {
        platform::RuntimeOptions chosen = options();
        chosen.resourceRoot = std::filesystem::path(BATTLE_SOURCE_DIR) / "data" / "resources";
        restart(chosen);
        RegisterUiTypes(platform::TypeRegistry::instance());
        RegisterBattleTypes(platform::TypeRegistry::instance());
    }
};

TEST_F(LauncherDocumentTest, TheDocumentRestoresItsTextsAndStartsABattle) {
    const auto prefab = platform::Resources::Load<GameObject>("Debug/DebugBattleLauncher");
    ASSERT_TRUE(prefab);
    platform::Object::Instantiate(prefab);
    const auto loader = Loader();
    tick();
    const auto info = GameObject::Find(Names::kBuildInfoText)->GetComponent<platform::Text>();
    EXPECT_EQ(info->text(), "Version 0.1.0 (local)");
    const auto side2 = GameObject::Find(Names::kPortraits[1]);
    EXPECT_EQ(side2->GetComponentInChildren<platform::Text>()->text(), "205");
    const auto placed = platform::Object::FindObjectOfType<DebugBattleLauncher>();
    ASSERT_TRUE(placed);
    placed->StartBattle(1);
    ASSERT_TRUE(loader->get_SavedSetup());
    EXPECT_EQ(loader->get_SavedSetup()->battleParam, 60);
    EXPECT_EQ(loader->get_SavedSetup()->engineMode, 2);
}

// The document's variant panel, deck view and costume grid: the panels open under the launcher's
// grandparent, a variant button hands its variant back and closes its panel, and a costume button of
// the document's costume list sets that variant and closes the grid.
TEST_F(LauncherDocumentTest, TheVariantDeckAndCostumePanelsOpenAndHandBackTheVariant) {
    RegisterDebugUiTypes(platform::TypeRegistry::instance());
    platform::Object::Instantiate(platform::Resources::Load<GameObject>("Debug/DebugBattleLauncher"));
    Loader();
    tick();
    const auto placed = platform::Object::FindObjectOfType<DebugBattleLauncher>();
    ASSERT_TRUE(placed);

    placed->EditSide(2);
    tick();
    const auto panel = platform::Object::FindObjectOfType<DebugVariantPanel>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->get_Side(), 2);
    EXPECT_EQ(panel->transform().parent(), &placed->transform().parent()->parent()->gameObject().transform());
    const auto variant = GameObject::Find("Variant2");
    ASSERT_TRUE(variant);
    ASSERT_TRUE(variant->GetComponent<platform::Button>()->Click());
    EXPECT_EQ(placed->Variants[1], 2);
    tick();
    EXPECT_FALSE(platform::Object::FindObjectOfType<DebugVariantPanel>()) << "a pick closes the panel";

    placed->OpenDeckView();
    tick();
    EXPECT_TRUE(platform::Object::FindObjectOfType<CardSelectionScreen>());

    placed->OpenCostumeGrid(1);
    ASSERT_EQ(placed->CostumeButtons.size(), 3u);
    const auto blue = GameObject::Find(std::string(Names::kCostumeButtonPrefix) + "3");
    ASSERT_TRUE(blue);
    EXPECT_EQ(blue->GetComponentInChildren<platform::Text>()->text(), "Blue");
    ASSERT_TRUE(blue->GetComponent<platform::Button>()->Click());
    EXPECT_EQ(placed->Variants[0], 2);
    EXPECT_TRUE(placed->CostumeButtons.empty());
    EXPECT_FALSE(placed->CostumePanel->activeSelf());
}

// The sample bundle store's costume models and card pictures of character 204.
class LauncherBundleTest : public bundle_testing::BundleStoreTest {
protected:
    LauncherBundleTest() {
        RegisterBattleTypes(platform::TypeRegistry::instance());
        ServiceLocator::Clear();
        BattleSceneController::ResetCardTable();
        AssetBundleLoader::SetStreamingAssetsPath(BATTLE_DATA_DIR);
        loader = GameObject::Create("Bundles")->AddComponent<BundleLoader>();
        ServiceLocator::Register(loader.get());
    }
    ~LauncherBundleTest() override {
        ServiceLocator::Clear();
        BattleSceneController::ResetCardTable();
    }
    Ref<BundleLoader> loader;
};

TEST_F(LauncherBundleTest, TheCardPicturesAndTheCostumeModelsOfTheSampleStoreLoad) {
    bool ready = false;
    loader->Initialize([&] { ready = true; }, [] {}, [](const std::string&) {}, {}, {});
    ASSERT_TRUE(TickUntil([&] { return ready; }));
    bool loaded = false;
    loader->LoadBundles({"costumes_204", "cardpictures_204"}, [&] { loaded = true; }, [](const std::string&) {});
    ASSERT_TRUE(TickUntil([&] { return loaded; }));

    DebugBattleLauncher::PreloadCardPictures(204);
    const auto& cache = BattleSceneController::get_CardPictureCache();
    ASSERT_TRUE(TickUntil([&] { return cache.count("card_204_11") && cache.count("card_204_13"); }));
    EXPECT_TRUE(cache.count("card_204_12"));

    auto launcher = GameObject::Create("Launcher")->AddComponent<DebugBattleLauncher>();
    launcher->CostumePanel = GameObject::Create("CostumePanel");
    launcher->CostumePanel->SetActive(false);  // an open grid would close instead
    const auto grid = GameObject::Create(Names::kCostumeGrid);
    GameObject::Create(Names::kCostumeTemplate)->transform().SetParent(&grid->transform(), false);
    const auto list = GameObject::Create("Costumes")->AddComponent<CostumeList>();
    list->Entries["204"] = {{"Default", 0}, {"Red", 1}};
    launcher->OpenCostumeGrid(1);
    ASSERT_TRUE(TickUntil([&] { return launcher->CostumeTemplateClone && launcher->CostumeItems.size() == 2; }));
    EXPECT_EQ(launcher->CostumeTemplateClone->transform().parent(), &grid->transform());
    EXPECT_EQ(launcher->CostumeItems[1]->transform().localScale(), platform::Vector3(100.0f, 100.0f, 100.0f));
}

TEST(LauncherBuildInfo, ABadTextKeepsTheDefaultLine) {
    EXPECT_EQ(DebugBattleLauncher::BuildInfoText(std::nullopt), Names::kBuildInfoDefault);
    EXPECT_EQ(DebugBattleLauncher::BuildInfoText("<b><version>1</b>"), Names::kBuildInfoDefault);
    EXPECT_EQ(DebugBattleLauncher::BuildInfoText("<b><version></version></b>"), Names::kBuildInfoDefault);
    EXPECT_EQ(DebugBattleLauncher::BuildInfoText("<b><version>1 &amp; 2</version><build>9</build></b>"),
              "Version 1 & 2 (9)");
}

}  // namespace
