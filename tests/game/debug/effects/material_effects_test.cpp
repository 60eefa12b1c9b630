/*
 * Checks the components that animate materials and meshes: flipbook, texture scroller, offset
 * looper, one-shot fader and wave deformer. Most tests build an inactive object, add a renderer
 * and the component under test, set its fields, and only then activate it, so that Start sees the
 * final settings. They step time with tick() and compare texture offsets, tints or vertices with
 * values worked out by hand. Several also compare the animated copy with the source asset, which
 * has to stay unchanged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "game/debug/effects/effect_names.h"
#include "game/debug/effects/flipbook_animator.h"
#include "game/debug/effects/scroll_once_fader.h"
#include "game/debug/effects/texture_scroller.h"
#include "game/debug/effects/wave_mesh_deformer.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/projector.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Material;
using platform::Ref;
using platform::Vector2;

// One tick of this length advances the flipbook by exactly one step, so tick counts and step
// counts can be compared directly.
constexpr float kFlipbookTick = 0.05f;

class MaterialEffectsTest : public platform::testing::RuntimeTest {
protected:
    // Makes a new material on each call, so changes made by one component can't show up in
    // another's material.
    static Ref<Material> NewMaterial(std::string name = "Fx") {
        Ref<Material> material = Material::Create(platform::Shader::Find("Standard"));
        material->setName(std::move(name));
        return material;
    }
    // An inactive object with a renderer; the caller adds its component and activates it.
    Ref<GameObject> WithRenderer(const char* name) {
        // Also points the renderer member at the newest object. MainOffset() reads through that
        // member, so a test that builds several objects sees the latest one.
        const Ref<GameObject> object = GameObject::Create(name);
        object->SetActive(false);
        renderer = object->AddComponent<platform::MeshRenderer>();
        renderer->setSharedMaterial(NewMaterial());
        return object;
    }
    // Reads the renderer's own material instance, the one the components write to, not the shared
    // asset.
    Vector2 MainOffset() const { return renderer->material()->GetTextureOffset(effect_names::kFirstTexture); }

    Ref<platform::MeshRenderer> renderer;
};

TEST_F(MaterialEffectsTest, AFlipbookWithoutLoopRunsSixteenStepsAndStops) {
    const Ref<GameObject> object = WithRenderer("Spark");
    const Ref<FlipbookAnimator> flipbook = object->AddComponent<FlipbookAnimator>();
    flipbook->loop = false;
    object->SetActive(true);
    tick(1, kFlipbookTick);  // Start: set-up and the first step
    // The sheet is 4 by 4, so one cell covers a quarter of the texture each way.
    EXPECT_EQ(renderer->material()->GetTextureScale(effect_names::kFirstTexture), (Vector2{0.25f, 0.25f}));
    EXPECT_EQ(flipbook->stepsDone(), 1);
    // Set-up leaves the flipbook at frame 3 and the first step moves it to 4. That is column 4 % 4
    // = 0 and row 4 / 4 = 1, and as rows count down from the top, v is 1 - 1/4 = 0.75.
    EXPECT_EQ(MainOffset(), (Vector2{0.0f, 0.75f}));  // frame 4
    for (int step = 2; step <= 16; ++step) {
        tick(1, kFlipbookTick);
        EXPECT_EQ(flipbook->stepsDone(), step);
    }
    EXPECT_EQ(flipbook->currentFrame(), 3);  // 3 + 16, wrapped
    // Without loop the routine ends after sixteen steps, so ten more ticks must leave the count
    // alone.
    tick(10, kFlipbookTick);
    EXPECT_EQ(flipbook->stepsDone(), 16);
    EXPECT_FALSE(flipbook->routineRunning());
}

TEST_F(MaterialEffectsTest, SetupShowsFrameThreeAndAStepMovesToFrameFour) {
    const Ref<GameObject> object = WithRenderer("Spark");
    const Ref<FlipbookAnimator> flipbook = object->AddComponent<FlipbookAnimator>();
    object->SetActive(true);
    tick(1, kFlipbookTick);  // Start finds the renderer
    // The first step has already moved on to frame 4; calling Setup by hand goes back to frame 3,
    // which is column 3, row 0, and so the offset (0.75, 1).
    flipbook->Setup();
    EXPECT_EQ(MainOffset(), (Vector2{0.75f, 1.0f}));
    EXPECT_EQ(renderer->material()->GetTextureScale(effect_names::kFirstTexture), (Vector2{0.25f, 0.25f}));
    // A looping flipbook keeps stepping.
    tick(40, kFlipbookTick);
    // More than sixteen steps means the sheet has been played past its end without the routine
    // stopping.
    EXPECT_GT(flipbook->stepsDone(), 16);
    EXPECT_TRUE(flipbook->routineRunning());
}

TEST_F(MaterialEffectsTest, EachListedMaterialShowsItsOwnMultipleOfTheStartFrame) {
    const Ref<GameObject> object = GameObject::Create("Rings");
    object->SetActive(false);
    const Ref<FlipbookAnimator> flipbook = object->AddComponent<FlipbookAnimator>();
    // With a list of materials the flipbook needs no renderer on its object.
    flipbook->materials = {NewMaterial("a"), NewMaterial("b")};
    flipbook->startFrame = 2;
    flipbook->secondProperty = true;
    object->SetActive(true);
    // Activation alone leaves the materials untouched; set-up waits for Start in the first tick.
    EXPECT_EQ(flipbook->materials[0]->GetTextureOffset(effect_names::kFirstTexture), (Vector2{0.0f, 0.0f}));
    tick(1, kFlipbookTick);  // step 1: current frame 4
    // Works out the offset of a frame in the same way as the flipbook: the remainder gives the
    // column, the integer quotient the row. Frame 6 is column 2, row 1, so (0.5, 0.75).
    const auto cell = [](int frame) {
        return Vector2{static_cast<float>(frame % 4) / 4.0f, 1.0f - static_cast<float>(frame / 4) / 4.0f};
    };
    // Material i shows the current frame plus startFrame * (i + 1): with current frame 4 and start
    // frame 2 the first shows 4 + 2 = 6, the second 4 + 4 = 8.
    EXPECT_EQ(flipbook->materials[0]->GetTextureOffset(effect_names::kFirstTexture), cell(6));
    EXPECT_EQ(flipbook->materials[1]->GetTextureOffset(effect_names::kFirstTexture), cell(8));
    // With secondProperty set, the second texture gets the same offset and scale as the first.
    EXPECT_EQ(flipbook->materials[1]->GetTextureOffset(effect_names::kSecondTexture), cell(8));
    EXPECT_EQ(flipbook->materials[1]->GetTextureScale(effect_names::kSecondTexture), (Vector2{0.25f, 0.25f}));
    // Twelve more steps take the current frame from 4 to 16, which wraps to 0, so the cells are 0
    // + 2 and 0 + 4.
    tick(12, kFlipbookTick);  // current frame 0
    EXPECT_EQ(flipbook->materials[0]->GetTextureOffset(effect_names::kFirstTexture), cell(2));
    EXPECT_EQ(flipbook->materials[1]->GetTextureOffset(effect_names::kFirstTexture), cell(4));
}

TEST_F(MaterialEffectsTest, AReverseFlipbookCountsDownPastZero) {
    const Ref<GameObject> object = WithRenderer("Smoke");
    const Ref<FlipbookAnimator> flipbook = object->AddComponent<FlipbookAnimator>();
    flipbook->reverse = true;
    object->SetActive(true);
    tick(5, kFlipbookTick);  // 3 - 5
    // Counting down does not wrap at zero. C++ division truncates toward zero and the remainder
    // keeps the sign, so -2 / 4 is 0 and -2 % 4 is -2, which gives the offset -2 / 4 = -0.5.
    EXPECT_EQ(flipbook->currentFrame(), -2);
    // -2: column -2, row 0.
    EXPECT_EQ(MainOffset(), (Vector2{-0.5f, 1.0f}));
}

TEST_F(MaterialEffectsTest, PauseEndsTheRoutineAndDisableAndEnableRestartIt) {
    const Ref<GameObject> object = WithRenderer("Spark");
    const Ref<FlipbookAnimator> flipbook = object->AddComponent<FlipbookAnimator>();
    object->SetActive(true);
    tick(3, kFlipbookTick);
    flipbook->Pause();
    tick(2, kFlipbookTick);
    EXPECT_FALSE(flipbook->routineRunning());
    // The count is taken once the routine has really ended, not at the call to Pause, so it serves
    // as a fixed base for the checks below.
    const int paused = flipbook->stepsDone();
    tick(3, kFlipbookTick);
    EXPECT_EQ(flipbook->stepsDone(), paused);
    flipbook->Play();
    EXPECT_TRUE(flipbook->routineRunning());
    // Play performs its first step at once, without waiting for a tick, and continues the old
    // count.
    EXPECT_EQ(flipbook->stepsDone(), paused + 1);
    // A re-enable runs the set-up again and a fresh routine.
    object->SetActive(false);
    EXPECT_FALSE(flipbook->routineRunning());
    object->SetActive(true);
    EXPECT_TRUE(flipbook->routineRunning());
    // Unlike Play, a re-enable starts counting from zero, and its first step also happens before
    // any tick.
    EXPECT_EQ(flipbook->stepsDone(), 1);
}

TEST_F(MaterialEffectsTest, AProjectorWorksOnACopyOfItsMaterialMadeOnce) {
    const Ref<GameObject> object = GameObject::Create("Decal");
    object->SetActive(false);
    const Ref<platform::Projector> projector = object->AddComponent<platform::Projector>();
    const Ref<Material> asset = NewMaterial("Scorch");
    // The projector is given the asset itself; the flipbook then swaps in a copy, so other users
    // of the asset don't see the animation.
    projector->setMaterial(asset);
    const Ref<FlipbookAnimator> flipbook = object->AddComponent<FlipbookAnimator>();
    object->SetActive(true);
    tick(1, kFlipbookTick);
    const Ref<Material> copy = projector->material();
    EXPECT_NE(copy, asset);
    EXPECT_EQ(copy->name(), std::string("Scorch") + effect_names::kInstanceSuffix);
    EXPECT_EQ(flipbook->projectorMaterial(), copy);
    EXPECT_EQ(copy->GetTextureOffset(effect_names::kFirstTexture), (Vector2{0.0f, 0.75f}));
    EXPECT_EQ(asset->GetTextureOffset(effect_names::kFirstTexture), (Vector2{0.0f, 0.0f}));
    // A material handed in is animated from then on.
    const Ref<Material> handed = NewMaterial("Overlay");
    // Passing in a material sets it up immediately: it shows frame 3 before the next tick.
    flipbook->SetMaterial(handed);
    EXPECT_EQ(handed->GetTextureOffset(effect_names::kFirstTexture), (Vector2{0.75f, 1.0f}));
}

TEST_F(MaterialEffectsTest, AFlipbookWithoutTargetSkipsItsSteps) {
    const Ref<GameObject> object = GameObject::Create("Nothing");
    const Ref<FlipbookAnimator> flipbook = object->AddComponent<FlipbookAnimator>();
    tick(5, kFlipbookTick);
    // With no renderer, projector or listed material a step has nothing to write to and is not
    // counted.
    EXPECT_EQ(flipbook->stepsDone(), 0);
}

TEST_F(MaterialEffectsTest, TheTextureScrollerShowsTheCellOfTheTime) {
    const Ref<GameObject> object = WithRenderer("Sheet");
    object->AddComponent<TextureScroller>();
    object->SetActive(true);
    struct Case {
        int frames;
        float dt;
        Vector2 offset;
    };
    // A frame reads the time with its own delta in: after n frames of dt it is n * dt.
    for (const Case& c : {Case{1, 0.05f, {0.0f, 0.0f}}, Case{27, 0.05f, {13.0f / 24.0f, 0.0f}},
                          Case{35, 0.05f, {17.0f / 24.0f, 0.0f}}}) {
        // The cell depends on the absolute time, so every case needs a fresh runtime whose clock
        // starts at zero.
        restart();
        const Ref<GameObject> again = WithRenderer("Sheet");
        again->AddComponent<TextureScroller>();
        again->SetActive(true);
        tick(c.frames, c.dt);
        EXPECT_NEAR(MainOffset().x, c.offset.x, 1e-6f) << c.frames;
        EXPECT_EQ(MainOffset().y, c.offset.y);
        EXPECT_EQ(renderer->material()->GetTextureScale(effect_names::kFirstTexture),
                  (Vector2{1.0f / 24.0f, 1.0f}));
    }
}

TEST_F(MaterialEffectsTest, TheLooperWrapsEachWay) {
    struct Case {
        bool reverse;
        std::vector<float> positions;  // after each frame of 0.25 s at 2 per second
    };
    // Each frame moves the position by 2 * 0.25 = 0.5. Going forward, 1.0 is still allowed, and
    // 1.5 is set to 0, not reduced to 0.5. In reverse, the first frame falls from 0 to -0.5 and is
    // set to 1.
    for (const Case& c : {Case{false, {0.5f, 1.0f, 0.0f, 0.5f}}, Case{true, {1.0f, 0.5f, 0.0f, 1.0f}}}) {
        restart();
        const Ref<GameObject> object = WithRenderer("Water");
        const Ref<Material> second = NewMaterial("second");
        renderer->setSharedMaterials({renderer->sharedMaterial(), second});
        const Ref<MaterialOffsetLooper> looper = object->AddComponent<MaterialOffsetLooper>();
        // Selects the second material, so the looper must leave index 0 alone and reach the right
        // slot.
        looper->materialIndex = 1;
        looper->speed = 2.0f;
        looper->reverse = c.reverse;
        object->SetActive(true);
        for (std::size_t frame = 0; frame < c.positions.size(); ++frame) {
            tick();
            EXPECT_EQ(looper->position(), c.positions[frame]) << c.reverse << " #" << frame;
        }
        const Ref<Material> own = renderer->materials()[1];
        EXPECT_NE(own, second);  // the renderer's own copy, not the asset
        // The position is written twice, as the v offset of the second texture and as a float
        // property.
        EXPECT_EQ(own->GetTextureOffset(effect_names::kSecondTexture), (Vector2{0.0f, looper->position()}));
        EXPECT_EQ(own->GetFloat(effect_names::kScrollValue), looper->position());
        EXPECT_EQ(second->GetFloat(effect_names::kScrollValue), 0.0f);
    }
}

TEST_F(MaterialEffectsTest, TheLooperWithoutAMaterialAtItsIndexLogsAndStays) {
    platform::testing::LogCapture log;
    const Ref<GameObject> object = WithRenderer("Water");
    const Ref<MaterialOffsetLooper> looper = object->AddComponent<MaterialOffsetLooper>();
    // The renderer has a single material, so index 3 does not exist. One error in two frames shows
    // that it is not logged again on every update.
    looper->materialIndex = 3;
    object->SetActive(true);
    tick(2);
    EXPECT_EQ(log.count(platform::LogType::Error), 1u);
    EXPECT_EQ(looper->position(), 0.0f);
}

TEST_F(MaterialEffectsTest, TheFaderScrollsOnceFadingAndDestroysItsObjectAfterThirtyTicks) {
    const Ref<GameObject> object = WithRenderer("Flash");
    const Ref<ScrollOnceFader> fader = object->AddComponent<ScrollOnceFader>();
    fader->tintRed = 0.5f;
    object->SetActive(true);
    tick(1, 1.0f / 30.0f);  // Start runs the first tick
    // Fetched while the object is still alive, because the fader destroys the object and its
    // renderer with it.
    const Ref<Material> material = renderer->material();
    int ticks = 1;
    // No alpha can be -1, so the check in the middle range fails if no fade-in tick came before
    // it.
    float lastFadeIn = -1.0f;
    // The Ref turns false once the object is destroyed. The limit of 40 ends the loop even if that
    // never happens.
    while (object && ticks < 40) {
        const float position = fader->position();
        const platform::Color tint = material->GetColor(effect_names::kTintColor);
        EXPECT_EQ(material->GetTextureOffset(effect_names::kSecondTexture), (Vector2{0.0f, position}));
        if (position < 0.3f) {
            // Alpha rises over the first 0.3 of the way and falls over the last 0.3: position 0.15
            // and position 0.85 both give 0.5.
            EXPECT_NEAR(tint.a, position / 0.3f, 1e-5f);
            EXPECT_EQ(tint.r, 0.5f);
            lastFadeIn = tint.a;
        } else if (position > 0.7f) {
            EXPECT_NEAR(tint.a, (1.0f - position) / 0.3f, 1e-5f);
        } else {
            // Between the fades the alpha is not set to 1 but keeps the last value written. That
            // value comes from a position below 0.3, so it can stay slightly under 1.
            EXPECT_EQ(tint.a, lastFadeIn);
        }
        tick(1, 1.0f / 30.0f);
        ++ticks;
    }
    EXPECT_FALSE(object);
    // A range is accepted because adding up thirtieths in floating point may cross the end a tick
    // or two late.
    EXPECT_GE(ticks, 30);
    EXPECT_LE(ticks, 32);
}

TEST_F(MaterialEffectsTest, TheWaveLiftsEachVertexByTheTwoSines) {
    const Ref<GameObject> object = GameObject::Create("Sea");
    object->SetActive(false);
    const Ref<platform::MeshFilter> filter = object->AddComponent<platform::MeshFilter>();
    // Four corners of a unit square in the xz plane, all at height 0, so any height found later
    // comes from the wave.
    auto shared = std::make_shared<platform::Mesh>(
        std::vector<platform::Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}},
        std::vector<int>{0, 2, 1, 1, 2, 3});
    filter->setSharedMesh(shared);
    const Ref<platform::MeshRenderer> meshRenderer = object->AddComponent<platform::MeshRenderer>();
    meshRenderer->setLocalBounds({{0.5f, 0.0f, 0.5f}, {2.0f, 0.0f, 4.0f}});
    const Ref<WaveMeshDeformer> wave = object->AddComponent<WaveMeshDeformer>();
    object->SetActive(true);
    tick(4);  // the last frame reads the time 1.0
    const double t = platform::Time::time();
    // Four ticks of 0.25 s add up exactly in binary, so equality is a fair check.
    ASSERT_EQ(t, 1.0);
    // The wave's factor is the mean of the x and z of the second bounds vector: (2 + 4) / 2 = 3.
    const double s = (2.0 + 4.0) / 2.0;
    const std::shared_ptr<platform::Mesh> mesh = filter->sharedMesh();
    ASSERT_NE(mesh, shared);  // the filter's own copy moves, the shared mesh stays
    EXPECT_EQ(shared->vertices[3].y, 0.0f);
    for (const platform::Vector3& v : mesh->vertices) {
        // For the vertex at the origin at t = 1 this is 0.025 * (sin(0.021) + sin(0.003)) + 0.5,
        // about 0.5006. Two sines of at most 1 keep every height between 0.45 and 0.55.
        const double expected = 0.025 * (std::sin(s * std::fmod(t * 0.007 + (v.x + v.z) * 0.5, 1.57)) +
                                         std::sin(s * (t * 0.001 + v.z))) +
                                0.5;
        EXPECT_FLOAT_EQ(v.y, static_cast<float>(expected));
    }
    ASSERT_EQ(mesh->normals.size(), 4u);
    // With heights that differ by so little the surface is nearly flat, so its normals must point
    // almost straight up.
    EXPECT_GT(mesh->normals[0].y, 0.9f);
    // Stopped, the mesh keeps its last shape.
    wave->waving = false;
    const std::vector<platform::Vector3> kept = mesh->vertices;
    // Time goes on during these ticks, so unchanged vertices show that the deformer has stopped
    // writing.
    tick(3);
    EXPECT_EQ(mesh->vertices, kept);
}

TEST_F(MaterialEffectsTest, TheWaveWithoutAMeshFilterLogsOnceAndDoesNothing) {
    platform::testing::LogCapture log;
    const Ref<GameObject> object = GameObject::Create("Dry");
    const Ref<WaveMeshDeformer> wave = object->AddComponent<WaveMeshDeformer>();
    tick(3);
    // Three frames but a single error: the missing filter is reported once and not on each update.
    EXPECT_EQ(log.count(platform::LogType::Error), 1u);
    EXPECT_TRUE(log.contains(effect_names::kNoMeshFilter));
    EXPECT_EQ(wave->mesh(), nullptr);
}

}  // namespace
