// The sample documents of the fighter rendering load through the registry: the lighting presets, the
// stage's lightmap binding and the battle-scene document with its fixed-name objects, which start up
// together.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/battle/battle_render_names.h"
#include "game/battle/battle_types.h"
#include "game/battle/character_lighting_settings.h"
#include "game/battle/lighting_preset_library.h"
#include "game/battle_fx/rendering/battle_render_types.h"
#include "game/battle_fx/rendering/character_render_camera.h"
#include "game/battle_fx/rendering/main_camera_offscreen.h"
#include "platform/core/document_loader.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/render/renderer.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

// Built from a path that the build defines, so the tests find the documents whatever the working
// directory is.
const std::filesystem::path kFolder = std::filesystem::path(BATTLE_SOURCE_DIR) / "data" / "battle_fx";

class RenderingDocumentsTest : public platform::testing::RuntimeTest {
protected:
    RenderingDocumentsTest() {
        // A document names its component types, so they have to be registered before the scene is
        // loaded.
        RegisterBattleTypes(platform::TypeRegistry::instance());
        RegisterBattleRenderTypes(platform::TypeRegistry::instance());
        platform::RuntimeOptions chosen = options();
        // The mount is part of the runtime options, and takes effect through the restart below.
        chosen.resourceMounts.push_back({"BattleFx", kFolder});
        restart(chosen);
    }
    // Returns the whole file as text. A file that can't be opened gives an empty string here and
    // no error of its own.
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(RenderingDocumentsTest, TheBattleSceneDocumentStartsItsRenderingObjects) {
    const std::string name = "battle_rendering.json";
    // Opened before loading, so the count of errors below covers parsing, loading and start-up
    // together.
    platform::testing::LogCapture log;
    platform::DocumentLoader::LoadScene(platform::DocumentLoader::Parse(Read(kFolder / name), name), name);
    // Loading creates the objects; their start-up work, checked from here on, runs in this tick.
    tick();
    // The platform has no texture loader yet, so the sample binding carries no lightmap textures and
    // the binder's property-block pass stops at its first record.
    EXPECT_EQ(log.count(platform::LogType::Error), 1u);
    EXPECT_TRUE(log.contains("beyond the 0 textures"));
    const auto camera = platform::GameObject::Find(BattleRenderNames::kMainCameraObject);
    ASSERT_TRUE(camera);
    const auto offscreen = camera->GetComponent<MainCameraOffscreen>();
    ASSERT_TRUE(offscreen);
    EXPECT_TRUE(offscreen->GetSceneTexture());
    // Set when the document's shadow object was found, so the two objects are linked without any
    // code in this test.
    EXPECT_TRUE(offscreen->shadowCaster());
    const auto lights = platform::GameObject::Find("BattleLights")->GetComponent<LightingPresetLibrary>();
    ASSERT_EQ(lights->presets.size(), 3u);
    // Called before Select so that the presets loaded from the document are ready to be looked up.
    lights->Initialize();
    // The tag passed is the shared prefix followed by the preset's own word, so a change to the
    // prefix has to be made in the document as well.
    ASSERT_TRUE(lights->Select("7", 0, std::string(BattleRenderNames::kPresetTagPrefix) + "night"));
    EXPECT_EQ(lights->get_Current()->keyframes.size(), 2u);
    const auto settings = platform::GameObject::Find(BattleRenderNames::kLightingSettingsObject)
                              ->GetComponent<CharacterLightingSettings>();
    EXPECT_EQ(settings->baseDirection, platform::Vector3(0, -1, 0));
    const auto floor = platform::GameObject::Find("StageFloor")->GetComponent<platform::Renderer>();
    // The index pass needs no textures, so the floor gets its index and scale-offset even though
    // the property-block pass fails.
    EXPECT_EQ(floor->lightmapIndex(), 0) << "the stage's binder ran on start";
    EXPECT_EQ(floor->lightmapScaleOffset(), platform::Vector4(0.5f, 0.5f, 0.0f, 0.25f));
}

}  // namespace
