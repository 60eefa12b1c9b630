// The shipped entry scene: its start, the marker prefab, the persisted switch, the language list and
// the three scene buttons pressed by caption.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/backend/services/server_key_value_store.h"
#include "game/boot/boot_types.h"
#include "game/boot/dev/dev_tool_names.h"
#include "game/boot/dev/entry_scene.h"
#include "game/framework/localization_languages.h"
#include "game/framework/prefs_value.h"
#include "game/framework/service_locator.h"
#include "game/services/scene_transition_service.h"
#include "platform/core/game_object.h"
#include "platform/core/player_prefs.h"
#include "platform/core/scene_manager.h"
#include "platform/core/type_registry.h"
#include "platform/ui/immediate_gui.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// The shipped Entry scene is loaded from the repository's data folder, and the tests check what
// its start leaves behind and what its controls do. Load brings the scene up and returns its
// component; Press then works a button by caption. The menu and debug scenes are replaced by
// callbacks that append their names to one string, so no real boot follows. Player preferences
// carry state from one load to the next, so a test that depends on a key sets it before calling
// Load.
const std::filesystem::path kData = std::filesystem::path(BATTLE_SOURCE_DIR) / "data";

class EntrySceneTest : public platform::testing::RuntimeTest {
protected:
    EntrySceneTest() {
        ServiceLocator::Clear();
        platform::ImmediateGui::Reset();
        RegisterBootTypes(platform::TypeRegistry::instance());
        platform::RuntimeOptions chosen = options();
        chosen.resourceRoot = kData / "resources";
        chosen.sceneDirectory = kData / "scenes";
        restart(std::move(chosen));
        // The scenes the buttons load count their loads instead of booting.
        for (const int id : {SceneTransitionService::kMenuScene, SceneTransitionService::kDebugScene}) {
            const std::string name = SceneTransitionService::SceneName(id);
            // The name is captured by copy because it ends with the loop body. The trailing space
            // separates entries, so a double load would read "Menu Menu " and fail the comparison.
            platform::SceneManager::RegisterScene(name, [this, name] { loaded += name + " "; });
        }
    }
    ~EntrySceneTest() override {
        platform::ImmediateGui::Reset();
        ServiceLocator::Clear();
    }

    // Gives null if the scene has no such root object, so tests check the result before using it.
    Ref<EntryScene> Load() {
        platform::SceneManager::LoadScene("Entry");
        tick();
        const Ref<GameObject> root = GameObject::Find("Entry");
        return root ? root->GetComponent<EntryScene>() : nullptr;
    }
    // Counts by prefix, so a copy whose name has gained a suffix is still found.
    static int Markers() {
        int count = 0;
        for (const Ref<GameObject>& object : platform::Object::FindObjectsOfType<GameObject>())
            if (object->name().starts_with("EntryMarker")) ++count;
        return count;
    }
    // A fresh value object is built for each call, so the answer comes from the preferences and
    // not from an object the scene holds. An absent key reads as false.
    static bool DataSourceFlag() {
        return PrefsValue<bool>(PrefsStorage::PlayerPrefs, ServerKeyValueStore::kDebugPreferenceKey, false).get_Value();
    }
    void Press(const char* caption) {
        platform::ImmediateGui::PressButton(caption);
        // The press is handled in a GUI pass and the scene change follows, so one tick would be
        // too short.
        tick(2);
    }

    std::string loaded;
};

TEST_F(EntrySceneTest, TheSceneStartsItselfWithoutTheMarkerAndInstantiatesNothing) {
    const Ref<EntryScene> entry = Load();
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->get_Switch(), nullptr) << "the starter ran Initialize";
    EXPECT_EQ(Markers(), 0);
    EXPECT_FALSE(GameObject::Find("Entry/Hidden")) << "the hidden object is switched off";
    ASSERT_NE(entry->LanguageList, nullptr);
    EXPECT_EQ(entry->LanguageList->options().size(), LocalizationLanguages::GetAll().size());
    EXPECT_EQ(entry->get_LanguageNames().at("French"), "fr");
}

TEST_F(EntrySceneTest, WithTheMarkerKeyEachInitializeInstantiatesThePrefabOnce) {
    // Set before the load, because the scene's own start already runs Initialize and looks for the
    // key.
    platform::PlayerPrefs::SetInt(EntrySceneNames::kMarkerKey, 1);
    const Ref<EntryScene> entry = Load();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(Markers(), 1);
    // The scene's start made the first marker. Initialize does not check for an existing one, so a
    // second call adds another.
    entry->Initialize();
    EXPECT_EQ(Markers(), 2);
}

TEST_F(EntrySceneTest, TheSwitchPersistsAcrossLoads) {
    Ref<EntryScene> entry = Load();
    ASSERT_NE(entry->SwitchToggle, nullptr);
    EXPECT_FALSE(entry->get_Switch()->get_Value());
    entry->SwitchToggle->setIsOn(true);
    // The second load builds a new scene, so the old reference is replaced and the toggle read
    // below is a new object.
    entry = Load();
    EXPECT_TRUE(entry->SwitchToggle->isOn()) << "the toggle shows the stored value";
}

TEST_F(EntrySceneTest, TheSceneButtonsSetTheDataSourceFlagAndLoadTheirScene) {
    struct Case {
        const char* caption;
        bool flagBefore;
        bool flagAfter;
        const char* scene;
    };
    // The flag starts opposite to the expected result for both menu buttons, so the change must
    // come from the press. The debug button must leave it alone: true before, true after.
    const Case cases[] = {
        {EntrySceneNames::kLoadMenuWithFlags, false, true, "Menu "},
        {EntrySceneNames::kLoadMenu, true, false, "Menu "},
        {EntrySceneNames::kLoadDebug, true, true, "Debug "},
    };
    for (const Case& c : cases) {
        PrefsValue<bool>(PrefsStorage::PlayerPrefs, ServerKeyValueStore::kDebugPreferenceKey, false)
            .set_Value(c.flagBefore);
        // Each round checks only its own load, so the names of earlier rounds are dropped.
        loaded.clear();
        ASSERT_NE(Load(), nullptr);
        Press(c.caption);
        EXPECT_EQ(loaded, c.scene) << c.caption;
        EXPECT_FALSE(platform::SceneManager::GetSceneByName("Entry").isLoaded()) << c.caption;
        EXPECT_EQ(DataSourceFlag(), c.flagAfter) << c.caption << ": the flag after the scene change";
    }
}

}  // namespace
