// Character lighting: the settings pushed into the fighters' renderers through their receivers,
// following the camera, and the lighting presets with their keyframes.
#include <gtest/gtest.h>

#include <cmath>

#include "game/battle/battle_render_names.h"
#include "game/battle/character_lighting_receiver.h"
#include "game/battle/character_lighting_settings.h"
#include "game/battle/lighting_preset_library.h"
#include "platform/core/scriptable_object.h"
#include "platform/math/quaternion.h"
#include "platform/render/renderer.h"
#include "tests/game/battle/fighter_rig_fixture.h"
#include "tests/platform/core/log_capture.h"

namespace {

using platform::Ref;
using platform::Vector3;

// Gives each test a scene with the settings object under the name the lighting code expects, so
// that receivers and preset libraries made later can work with it.
class CharacterLightingTest : public fighter_rig_testing::RigSceneTest {
protected:
    CharacterLightingTest() {
        settingsObject = platform::GameObject::Create(std::string(BattleRenderNames::kLightingSettingsObject));
        settings = settingsObject->AddComponent<CharacterLightingSettings>();
    }
    // A model with one renderer and a receiver, started.
    Ref<CharacterLightingReceiver> Receiver(Ref<platform::Renderer>* renderer = nullptr) {
        // The renderer is added before the receiver and the tick comes last, so the receiver finds
        // the renderer on its model when it starts.
        const Ref<platform::GameObject> model = platform::GameObject::Create("Model");
        const Ref<platform::Renderer> body = model->AddComponent<platform::MeshRenderer>();
        if (renderer) *renderer = body;
        const Ref<CharacterLightingReceiver> receiver = model->AddComponent<CharacterLightingReceiver>();
        tick();
        return receiver;
    }

    // Kept beside the component so that a test can destroy the whole object and see what happens
    // without it.
    Ref<platform::GameObject> settingsObject;
    Ref<CharacterLightingSettings> settings;
};

TEST_F(CharacterLightingTest, ParameterBReachesTheShaderAsAtLeastOneSixteenth) {
    // Values below 1/16 are raised to it: 0.03 is sent as 0.0625, while 0.5 passes unchanged. Both
    // results are exact in binary, which allows comparing without a tolerance.
    const std::pair<float, float> cases[] = {{0.0f, 0.0625f}, {0.03f, 0.0625f}, {0.5f, 0.5f}};
    Ref<platform::Renderer> body;
    const Ref<CharacterLightingReceiver> receiver = Receiver(&body);
    for (const auto& [given, sent] : cases) {
        settings->lightParamB = given;
        receiver->Apply(*settings);
        EXPECT_EQ(body->propertyBlock().GetFloat(BattleRenderNames::kLightParamBProperty), sent) << given;
    }
}

TEST_F(CharacterLightingTest, FollowingACameraThatLooksAlongTheReferenceViewGivesTheSourceDirection) {
    const Ref<platform::GameObject> camera = platform::GameObject::Create(std::string(BattleRenderNames::kMainCameraObject));
    // The camera stands exactly at the reference view, so following it adds no turn and only the
    // scaling to unit length remains visible.
    camera->transform().setRotation(platform::Quaternion::Euler(CharacterLightingSettings::kReferenceView));
    // The length is 5, so the unit direction expected below is (0, -0.6, 0.8).
    settings->lightDirection = {0.0f, -3.0f, 4.0f};
    tick();  // start: the base direction is the authored one
    // Switched on only after the tick, because following overwrites lightDirection and the
    // authored value must have been taken as the base before that.
    settings->followCamera = true;
    settings->UpdateFollowedDirection();
    EXPECT_NEAR(settings->lightDirection.x, 0.0f, 1e-5f);
    EXPECT_NEAR(settings->lightDirection.y, -0.6f, 1e-5f);
    EXPECT_NEAR(settings->lightDirection.z, 0.8f, 1e-5f);

    camera->transform().setRotation(platform::Quaternion::Euler(-5.0f, 90.0f, 0.0f));
    settings->UpdateFollowedDirection();
    // Only the size of x is checked, so a turn to either side passes. Before the camera moved, x
    // was close to 0.
    EXPECT_GT(std::fabs(settings->lightDirection.x), 0.7f) << "turned with the camera";
}

TEST_F(CharacterLightingTest, ASecondReceiverForAPlayerKeepsTheFirst) {
    const Ref<CharacterLightingReceiver> first = Receiver();
    const Ref<CharacterLightingReceiver> second = Receiver();
    first->Bind(0);
    // Binding a second receiver to a taken player is accepted without an error, but the
    // registration stays with the first.
    second->Bind(0);
    EXPECT_EQ(settings->RegisteredReceiver(0), first);
}

class LightingPresetTest : public CharacterLightingTest {
protected:
    // Builds a preset in memory. The same key may appear more than once; id and tag tell such
    // presets apart.
    static Ref<LightingPreset> Preset(const char* key, int id, const char* tag, Vector3 direction,
                                      std::vector<LightingKeyframe> keyframes = {}) {
        const Ref<LightingPreset> preset = platform::ScriptableObject::CreateInstance<LightingPreset>();
        preset->presetName = key;
        preset->id = id;
        preset->tag = tag;
        preset->direction = direction;
        preset->keyframes = std::move(keyframes);
        return preset;
    }
    Ref<LightingPresetLibrary> Library(std::vector<Ref<LightingPreset>> presets) {
        const Ref<LightingPresetLibrary> library = platform::GameObject::Create("Lights")->AddComponent<LightingPresetLibrary>();
        // The list is filled before Initialize runs, and no tick is needed before the library can
        // select.
        library->presets = std::move(presets);
        library->Initialize();
        return library;
    }
};

TEST_F(LightingPresetTest, TheTaggedPresetIsPickedOnlyForItsTag) {
    const Ref<LightingPreset> untagged = Preset("7", 0, "", {0, -1, 0});
    const Ref<LightingPreset> tagged = Preset("7", 0, "night", {1, 0, 0});
    // The three presets share the key "7". The last has id 1, so a search for id 0 must pass over
    // it.
    const Ref<LightingPresetLibrary> library = Library({untagged, tagged, Preset("7", 1, "", {0, 0, 1})});
    // A tag counts only with its prefix. An unknown tag, or "night" without the prefix, falls back
    // to the untagged preset instead of failing.
    const std::pair<std::string, Ref<LightingPreset>> cases[] = {
        {std::string(BattleRenderNames::kPresetTagPrefix) + "night", tagged},
        {std::string(BattleRenderNames::kPresetTagPrefix) + "day", untagged},
        {"night", untagged}};
    for (const auto& [tag, expected] : cases) {
        EXPECT_TRUE(library->Select("7", 0, tag));
        EXPECT_EQ(library->get_Current(), expected) << tag;
        // Selecting also writes the preset's direction into the settings at once, without waiting
        // for an Update.
        EXPECT_EQ(settings->baseDirection, expected->direction);
    }
}

TEST_F(LightingPresetTest, KeyframesAtZeroAndThirtyApplyOnTheFirstUpdateAndAfterHalfASecond) {
    const Ref<LightingPresetLibrary> library =
        Library({Preset("3", 0, "", {0, -1, 0}, {{0, {1, 0, 0}}, {30, {0, 0, 1}}})});
    ASSERT_TRUE(library->Select("3", 0, ""));
    EXPECT_TRUE(library->get_Playing());
    // Frames run at 60 per second, so 0.1 s is frame 6 and only the keyframe at 0 has been
    // reached.
    library->Update(0.1f);
    EXPECT_EQ(settings->baseDirection, Vector3(1, 0, 0));
    // The direction is held and not blended: just short of frame 30 it is still exactly that of
    // the first keyframe.
    library->Update(0.39f);
    EXPECT_EQ(settings->baseDirection, Vector3(1, 0, 0)) << "0.49 s: frame 29.4";
    // The total is now 0.51 s, frame 30.6. The keyframe at 30 applies, and as it is the last one,
    // playback ends.
    library->Update(0.02f);
    EXPECT_EQ(settings->baseDirection, Vector3(0, 0, 1));
    EXPECT_FALSE(library->get_Playing());
}

TEST_F(LightingPresetTest, AMissingKeyWarnsTwiceAndLeavesTheCurrentPresetAndItsPlaybackAlone) {
    const Ref<LightingPresetLibrary> library = Library({Preset("3", 0, "", {0, -1, 0}, {{0, {1, 0, 0}}, {30, {0, 0, 1}}})});
    ASSERT_TRUE(library->Select("3", 0, ""));
    const Ref<LightingPreset> current = library->get_Current();
    // Starts capturing after the successful Select, so the two warnings counted belong to the
    // missing key alone.
    platform::testing::LogCapture log;
    EXPECT_FALSE(library->Select("99", 0, ""));
    EXPECT_EQ(log.count(platform::LogType::Warning), 2u);
    EXPECT_TRUE(log.contains("99"));
    EXPECT_EQ(library->get_Current(), current);
    // A failed Select changes nothing: the earlier preset stays current and its keyframes go on.
    EXPECT_TRUE(library->get_Playing());
}

TEST_F(LightingPresetTest, WithoutTheSettingsObjectASelectStillMakesThePresetCurrentAndPlays) {
    // Removed before the library is built, so neither Initialize nor Select can find the settings.
    // The lighting cannot be applied, which is warned about, yet the selection itself succeeds.
    platform::Object::DestroyImmediate(settingsObject.get());
    const Ref<LightingPresetLibrary> library = Library({Preset("3", 0, "", {0, -1, 0}, {{0, {1, 0, 0}}})});
    platform::testing::LogCapture log;
    EXPECT_TRUE(library->Select("3", 0, ""));
    EXPECT_TRUE(library->get_Current());
    EXPECT_TRUE(library->get_Playing());
    EXPECT_GE(log.count(platform::LogType::Warning), 1u);
}

TEST_F(LightingPresetTest, AnEarlierKeyframeIsAddedInFrameOrder) {
    const Ref<LightingPreset> preset = Preset("3", 0, "", {0, -1, 0}, {{10, {}}, {40, {}}});
    // Must come before AddKeyframe, which records the direction the settings have at that moment.
    settings->SetDirection(0, 0, 1);
    // Frame 5 goes before 10 and frame 20 between 10 and 40, so the list stays sorted without a
    // separate sort by the caller.
    preset->AddKeyframe(5);
    preset->AddKeyframe(20);
    std::vector<int> frames;
    for (const LightingKeyframe& keyframe : preset->keyframes) frames.push_back(keyframe.frame);
    EXPECT_EQ(frames, (std::vector<int>{5, 10, 20, 40}));
    EXPECT_EQ(preset->keyframes.front().direction, Vector3(0, 0, 1));
}

TEST_F(LightingPresetTest, ACapturedStateRestoresTheLightingAndStopsPlayback) {
    settings->SetDirection(0, -1, 0);
    settings->lightParamA = 0.7f;
    const Ref<LightingPresetLibrary> library = Library({Preset("3", 0, "", {1, 0, 0}, {{0, {1, 0, 0}}, {60, {}}})});
    // Captured before Select, which overwrites the direction in the settings; a later capture
    // would store the preset's lighting instead.
    library->CaptureCurrent();
    ASSERT_TRUE(library->Select("3", 0, ""));
    EXPECT_EQ(settings->baseDirection, Vector3(1, 0, 0));
    library->RestoreCaptured();
    EXPECT_EQ(settings->baseDirection, Vector3(0, -1, 0));
    EXPECT_EQ(settings->lightParamA, 0.7f);
    // The keyframe at 60 is still ahead and no Update has run, so playback can only have been
    // ended by the restore.
    EXPECT_FALSE(library->get_Playing());
}

}  // namespace
