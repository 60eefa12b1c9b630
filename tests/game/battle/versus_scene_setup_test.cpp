/*
 * Brings up the versus scene from resource files written for each test and checks what its set-up
 * builds. A test first writes the preset text, if it needs one, and then wakes a scene object,
 * since the set-up reads its resources as it wakes. From there the set-up creates the match screen
 * under itself, puts its state in preset mode and fills in the records that the text holds. The
 * remaining checks follow the links between the set-up, the screen and the overlay, up to the
 * removal of the whole host.
 */
#include "game/battle/versus/versus_scene_setup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/battle/versus/online_match_screen.h"
#include "game/data/profile_state.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

class VersusSceneSetupTest : public platform::testing::RuntimeTest {
protected:
    VersusSceneSetupTest() {
        // The runtime is restarted so that resources are looked up in this test's own data
        // directory. The rest of the set-up comes after the restart and works on the new runtime.
        platform::RuntimeOptions chosen = options();
        chosen.resourceRoot = dataDir.path() / "resources";
        restart(chosen);
        platform::TypeRegistry& types = platform::TypeRegistry::instance();
        // The registry outlives a single test, so the type may be there already from an earlier
        // one and is added only when missing.
        if (!types.find<OnlineMatchScreen>())
            types.add<OnlineMatchScreen>("OnlineMatchScreen").base<platform::Behaviour>();
        Write(
            std::string(VersusSceneSetup::kScreenPrefabPath) + ".json",
            R"({"kind": "prefab", "root": {"name": "Screen", "components": [{"type": "OnlineMatchScreen"}]}})");
    }
    void Write(const std::string& path, const std::string& text) {
        const auto file = dataDir.path() / "resources" / path;
        std::filesystem::create_directories(file.parent_path());
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before anything reads it.
        std::ofstream(file) << text;
    }
    // A scene object with the set-up and an overlay child that is not drawn last yet.
    platform::Ref<VersusSceneSetup> Wake() {
        const auto root = platform::GameObject::Create("VersusScene");
        // Inactive while it is put together: the set-up wakes only at the SetActive(true) below,
        // when its Overlay field is set and the children are in place.
        root->SetActive(false);
        const auto setup = root->AddComponent<VersusSceneSetup>();
        const auto overlay = platform::GameObject::Create("Overlay");
        overlay->transform().SetParent(&root->transform(), false);
        // A second child after the overlay, so that the overlay is not last by chance and the
        // set-up has to move it.
        platform::GameObject::Create("Other")->transform().SetParent(&root->transform(), false);
        setup->Overlay = overlay;
        root->SetActive(true);
        return setup;
    }
};

TEST_F(VersusSceneSetupTest, TheScreenComesUpInPresetModeWithThePresetFighters) {
    // Written before Wake, because the text is read while the set-up wakes. The one fighter comes
    // out as one record with one entry, whose variant is 403.
    Write(std::string(VersusSceneSetup::kPresetTextPath) + ".txt",
          R"({"fighters": [{"fighterId": 204, "variant": 403, "level": 3}]})");
    const platform::Ref<VersusSceneSetup> setup = Wake();
    EXPECT_EQ(VersusSceneSetup::get_Instance(), setup);
    ASSERT_TRUE(setup->Screen);
    EXPECT_EQ(setup->Screen->transform().parent(), &setup->transform());
    ASSERT_TRUE(setup->Screen->MatchState);
    EXPECT_TRUE(setup->Screen->MatchState->get_UsesPresetData());
    ASSERT_EQ(setup->Screen->MatchState->PresetRecords.size(), 1u);
    ASSERT_EQ(setup->Screen->MatchState->PresetRecords[0].fighters.size(), 1u);
    EXPECT_EQ(setup->Screen->MatchState->PresetRecords[0].fighters[0].variant, 403);
    const platform::Transform& root = setup->transform();
    // Children are drawn in order, so the last one lies on top. The overlay must end up behind
    // neither the other child nor the screen created during the set-up.
    EXPECT_EQ(&root.GetChild(root.childCount() - 1), &setup->Overlay->transform());
    int refreshed = 0;
    setup->Screen->OnRefresh = [&] { ++refreshed; };
    // The static call has to find the current instance, go to its screen and run the screen's
    // refresh handler exactly once.
    VersusSceneSetup::RefreshScreen();
    EXPECT_EQ(refreshed, 1);
}

// The overlay is the host's display: shown with the screen, hidden when the battle begins; the host's
// back action from the start page removes the host with the screen.
TEST_F(VersusSceneSetupTest, TheScreenSwitchesTheHostsDisplayAndTheBackActionRemovesTheHost) {
    const platform::Ref<VersusSceneSetup> setup = Wake();
    ASSERT_TRUE(setup->Screen);
    // Hidden by hand first, so that the overlay can only be visible again because the screen was
    // switched off and on.
    setup->Overlay->SetActive(false);
    setup->Screen->gameObject().SetActive(false);
    setup->Screen->gameObject().SetActive(true);
    EXPECT_TRUE(setup->Overlay->activeSelf());
    setup->Screen->HideForBattle();
    EXPECT_FALSE(setup->Overlay->activeSelf());

    setup->Back();
    // The host is destroyed with the frame and not inside Back, so both checks need this tick.
    tick();
    EXPECT_FALSE(setup);
    EXPECT_FALSE(VersusSceneSetup::get_Instance());
}

class VersusPresetTextTest : public VersusSceneSetupTest,
                             public ::testing::WithParamInterface<const char*> {};

// A preset text without the marker, or one that does not read, adds no record and breaks nothing.
TEST_P(VersusPresetTextTest, APresetTextThatIsNoRecordAddsNothing) {
    Write(std::string(VersusSceneSetup::kPresetTextPath) + ".txt", GetParam());
    const platform::Ref<VersusSceneSetup> setup = Wake();
    ASSERT_TRUE(setup->Screen);
    // The screen still comes up in preset mode. A bad text costs only the records, so the list of
    // fighters is the only thing that stays empty.
    EXPECT_TRUE(setup->Screen->MatchState->get_UsesPresetData());
    EXPECT_TRUE(setup->Screen->MatchState->PresetRecords.empty());
}

// The first text reads well but lacks the marker, the second breaks off inside the list, and the
// third has the marker with a number where a list belongs.
INSTANTIATE_TEST_SUITE_P(Texts, VersusPresetTextTest,
                         ::testing::Values(R"({"other": 1})", R"({"fighters": [1, )", R"({"fighters": 5})"));

}  // namespace
