// Sequences as prefab documents: the sample cutscene against its scene, and authored data of the
// wrong shape.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/battle_fx/sequencer/look_at_event.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/core/document_loader.h"
#include "platform/core/time.h"
#include "tests/game/battle_fx/sequencer/sequencer_fixture.h"
#include "tests/platform/core/log_capture.h"

namespace sequencer_test {
namespace {

using platform::Ref;

// Returns the whole text of a sample below the source directory, which the build supplies as a
// macro. If the file can't be opened the result is an empty string, and the failure shows up
// later, in parsing or in the caller's checks.
std::string ReadSample(const char* name) {
    const std::filesystem::path path = std::filesystem::path(BATTLE_SOURCE_DIR) / "data/sequences" / name;
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class SequenceDocumentTest : public SequencerTest {
protected:
    // Parses the text, loads it as a prefab and returns the sequence of an instantiated copy, not
    // of the prefab itself. The CutsceneSequence must sit on the root object, because that is the
    // one place searched; callers check the result before using it.
    Ref<CutsceneSequence> Load(const std::string& text, const std::string& name) {
        platform::GameObject& prefab =
            platform::DocumentLoader::LoadPrefab(platform::DocumentLoader::Parse(text, name), name);
        Ref<platform::GameObject> copy = platform::Object::Instantiate(Ref<platform::GameObject>(prefab));
        return copy->GetComponent<CutsceneSequence>();
    }
};

// The state an actor must get back after a reset. The defaulted comparison is exact, with no
// tolerance for the floats and the parent compared by address, so a restored actor needs the very
// values it had before.
struct Pose {
    bool active;
    platform::Transform* parent;
    platform::Vector3 position;
    platform::Quaternion rotation;
    bool operator==(const Pose&) const = default;
};

Pose PoseOf(const platform::GameObject& object) {
    const platform::Transform& t = object.transform();
    // Local values together with the parent are compared, so an actor left under another parent is
    // noticed even if its local position matches.
    return {object.activeSelf(), t.parent(), t.localPosition(), t.localRotation()};
}

TEST_F(SequenceDocumentTest, TheSampleCutscenePlaysToItsEndAndStopWithResetGivesEveryActorBack) {
    const std::string sceneName = "sample_cutscene_scene.json";
    // The scene comes first because the cutscene works on actors that live in it, and the poses
    // are taken before the cutscene is loaded, while nothing has moved them.
    platform::DocumentLoader::LoadScene(
        platform::DocumentLoader::Parse(ReadSample(sceneName.c_str()), sceneName), sceneName);
    Ref<platform::GameObject> hero = platform::GameObject::Find("Actors/Hero");
    Ref<platform::GameObject> rival = platform::GameObject::Find("Actors/Rival");
    ASSERT_TRUE(hero);
    const Pose heroPose = PoseOf(*hero);
    const Pose rivalPose = PoseOf(*rival);

    // Covers loading, playing and stopping the cutscene, but not the loading of the scene above.
    platform::testing::LogCapture log;
    Ref<CutsceneSequence> cutscene = Load(ReadSample("sample_cutscene.json"), "sample_cutscene.json");
    ASSERT_TRUE(cutscene);
    ASSERT_EQ(cutscene->Containers().size(), 1u);
    ASSERT_EQ(cutscene->Containers()[0]->Timelines().size(), 3u);
    EXPECT_EQ(cutscene->Length(), 240);

    int finished = 0;
    cutscene->OnFinished.connect([&](CutsceneSequence&) { ++finished; });
    cutscene->Play(0.0f);
    // Find is checked before its result is used, so a missing camera ends in the assertion below
    // and not in a null dereference.
    platform::GameObject* wide = cutscene->transform().Find("Cameras/WideCamera")
                                     ? &cutscene->transform().Find("Cameras/WideCamera")->gameObject()
                                     : nullptr;
    platform::GameObject* close = &cutscene->transform().Find("Cameras/CloseCamera")->gameObject();
    ASSERT_NE(wide, nullptr);
    // No tick has run yet: Play(0.0f) alone must already have applied the first frame and chosen
    // the wide camera.
    EXPECT_TRUE(wide->activeSelf());
    EXPECT_FALSE(close->activeSelf());
    bool hidden = false;
    bool anchored = false;
    // The length of 240 frames is 4 s, or about 240 ticks at full time scale. The bound of 600
    // ends the loop if the sequence never finishes.
    for (int frame = 0; frame < 600 && finished == 0; ++frame) {
        tick(1, 1.0f / 60.0f);
        // Hiding and reparenting may be undone again before the end, so both flags stay set once
        // they have been seen.
        hidden = hidden || !hero->activeSelf();
        anchored = anchored || hero->transform().parent() != heroPose.parent;
    }
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(cutscene->IsFinished());
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(anchored);
    EXPECT_TRUE(close->activeSelf());
    // Checked before the stop, so the time scale must be back at 1 through playback alone and not
    // through the reset.
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);

    // Only the reset gives the actors back. The close camera, still on at the end of playback,
    // goes off again with it.
    cutscene->Stop(true);
    EXPECT_EQ(PoseOf(*hero), heroPose);
    EXPECT_EQ(PoseOf(*rival), rivalPose);
    EXPECT_FALSE(close->activeSelf());
    EXPECT_EQ(log.count(platform::LogType::Error), 0u);
    EXPECT_EQ(log.count(platform::LogType::Warning), 0u);
}

TEST_F(SequenceDocumentTest, AnEasingNumberOutsideTheTableLoadsAsLinearWithOneWarning) {
    // The nesting is the one the loader's result is walked by below: sequence, Content, container,
    // timeline, track, event. The easing number 40 is outside the table, and the owner path names
    // the fixture's actor.
    const std::string text =
        R"({"kind": "prefab", "root": {"name": "S", "components": [{"type": "CutsceneSequence"}],
        "children": [{"name": "Content", "children": [{"name": "C", "components": [{"type": "SequenceContainer"}],
        "children": [{"name": "T", "components": [{"type": "SequenceTimeline", "fields": {"ownerPath": "/Actor"}}],
        "children": [{"name": "K", "components": [{"type": "SequenceTrack"}],
        "children": [{"name": "E", "components": [{"type": "LookAtEvent", "fields": {
          "frameRange": {"start": 0, "end": 10}, "easingType": 40, "lookDirectly": false}}]}]}]}]}]}]}})";
    platform::testing::LogCapture log;
    Ref<CutsceneSequence> loaded = Load(text, "easing40");
    ASSERT_TRUE(loaded);
    auto* event =
        dynamic_cast<LookAtEvent*>(loaded->Containers()[0]->Timelines()[0]->Tracks()[0]->GetEventAt(0));
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->GetEasingType(), EasingType::Linear);
    // The capture spans both loading the prefab and copying it, so the copy must not repeat the
    // warning.
    EXPECT_EQ(log.count(platform::LogType::Warning), 1u);
    loaded->Play(0.0f);
    tick(1, 0.1f);
    // The path in the document has been turned into the live actor by the time the sequence is
    // playing.
    EXPECT_EQ(loaded->Containers()[0]->Timelines()[0]->Owner(), &actor->transform());
}

TEST_F(SequenceDocumentTest, TheSampleMediaSequenceTweensItsLampAndPlaysItsNestedSequence) {
    platform::testing::LogCapture log;
    Ref<CutsceneSequence> media = Load(ReadSample("sample_media.json"), "sample_media.json");
    ASSERT_TRUE(media);
    platform::GameObject& root = media->gameObject();
    platform::Transform* lamp = root.transform().Find("Lamp");
    platform::Transform* inner = root.transform().Find("Inner");
    ASSERT_TRUE(lamp && inner);
    Ref<platform::Light> light = lamp->gameObject().GetComponent<platform::Light>();
    Ref<platform::MeshRenderer> renderer = lamp->gameObject().GetComponent<platform::MeshRenderer>();
    Ref<CutsceneSequence> nested = inner->gameObject().GetComponent<CutsceneSequence>();
    media->Play(0.0f);
    // This test runs no tick, so any progress of the nested sequence comes from moving the outer
    // one.
    media->SetCurrentFrame(45);
    EXPECT_NE(light->color(), (platform::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(renderer->propertyBlock().Has("_Color"));
    EXPECT_TRUE(renderer->propertyBlock().Has("_Glow"));
    // At frame 45 the nested sequence has not begun. At outer frame 120 it is at its own frame 30,
    // so it lags the outer one by 90 frames.
    EXPECT_TRUE(nested->IsStopped());
    media->SetCurrentFrame(120);
    EXPECT_TRUE(nested->IsPlaying());
    EXPECT_EQ(nested->CurrentFrame(), 30);
    // The reset reaches everything the sequence touched: the lamp gets its white back, its block
    // is emptied and the nested sequence stops.
    media->Stop(true);
    EXPECT_EQ(light->color(), (platform::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(renderer->propertyBlock().isEmpty());
    EXPECT_TRUE(nested->IsStopped());
    EXPECT_EQ(log.count(platform::LogType::Error), 0u);
}

}  // namespace
}  // namespace sequencer_test
