/*
 * Checks three independent pieces: a builder that turns path points into a ribbon mesh and scrolls
 * its texture, a state that logs when a state machine enters it, and a spawner that plays a
 * particle prefab. The mesh and particle tests run on a simulated runtime where tick() advances
 * frames of 0.25 s, and expected values are worked out from that step. The builder writes its
 * results to the mesh filter and the material beside it, so the tests read those and not the
 * builder. The spawner tests follow object handles, which turn false when their object is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/debug/visual/demo_log_state.h"
#include "game/debug/visual/particle_effect_spawner.h"
#include "game/debug/visual/procedural_mesh_builder.h"
#include "game/debug/visual/visual_names.h"
#include "game/framework/state_machine.h"
#include "platform/anim/particle_system.h"
#include "platform/core/game_object.h"
#include "platform/core/layer_mask.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/render_types.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vector2;
using platform::Vector3;

class ProceduralMeshBuilderTest : public platform::testing::RuntimeTest {
protected:
    // The filter, the renderer and its material are in place before the builder joins them on the
    // same object. No points are added, so the scroll tests run without a mesh.
    ProceduralMeshBuilderTest() {
        object = GameObject::Create("Path");
        filter = object->AddComponent<platform::MeshFilter>();
        renderer = object->AddComponent<platform::MeshRenderer>();
        renderer->setSharedMaterial(platform::Material::Create(platform::Shader::Find("Standard")));
        builder = object->AddComponent<ProceduralMeshBuilder>();
    }
    Vector2 Offset() const { return renderer->material()->GetTextureOffset(visual_names::kRibbonTexture); }

    Ref<GameObject> object;
    Ref<platform::MeshFilter> filter;
    Ref<platform::MeshRenderer> renderer;
    Ref<ProceduralMeshBuilder> builder;
};

TEST_F(ProceduralMeshBuilderTest, TwoPointsMakeOneQuadAcrossTheWidth) {
    // AddPoint takes the position first and the direction second, and it rebuilds by itself once
    // two points exist.
    builder->AddPoint({0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(filter->sharedMesh(), nullptr);  // one point builds nothing
    builder->AddPoint({0, 0, 10}, {0, 0, 1});
    const std::shared_ptr<platform::Mesh> mesh = filter->sharedMesh();
    ASSERT_NE(mesh, nullptr);
    // Each point gives a pair of vertices half the width to either side. For direction (0,0,1),
    // cross(direction, up) is (-1,0,0); the first vertex is the point minus half of that, x = 0.5,
    // and the second is the point plus half, x = -0.5.
    EXPECT_EQ(mesh->vertices,
              (std::vector<Vector3>{{0.5f, 0, 0}, {-0.5f, 0, 0}, {0.5f, 0, 10}, {-0.5f, 0, 10}}));
    // The vertex order sets which way the faces point, so the indices are compared exactly and not
    // just as a set of corners.
    EXPECT_EQ(mesh->triangles, (std::vector<int>{0, 1, 3, 3, 2, 0}));
    EXPECT_EQ(mesh->uv, (std::vector<Vector2>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
}

TEST_F(ProceduralMeshBuilderTest, LaterPointsAddSegmentsAtTheTextureCorner) {
    // Set before SetPoints because the mesh is built inside that call.
    builder->width = 2.0f;
    // Here each point lists its direction first and its position second, the reverse of AddPoint's
    // arguments. Swapping them still compiles, as both are vectors.
    builder->SetPoints({{{1, 0, 0}, {0, 0, 0}}, {{1, 0, 0}, {4, 0, 0}}, {{0, 1, 0}, {4, 2, 0}}});
    const std::shared_ptr<platform::Mesh> mesh = filter->sharedMesh();
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->vertices.size(), 6u);
    // cross((1,0,0), up) = (0,0,1): the side runs along z, one unit each way.
    EXPECT_EQ(mesh->vertices[0], (Vector3{0, 0, -1}));
    EXPECT_EQ(mesh->vertices[3], (Vector3{4, 0, 1}));
    // A direction along up has no side: both vertices sit on the point.
    EXPECT_EQ(mesh->vertices[4], (Vector3{4, 2, 0}));
    EXPECT_EQ(mesh->vertices[5], (Vector3{4, 2, 0}));
    // Neighbouring segments share the pair between them, so three points need six vertices and not
    // eight. The second segment repeats the first one's indices plus 2: 0,1,3 becomes 2,3,5.
    EXPECT_EQ(mesh->triangles, (std::vector<int>{0, 1, 3, 3, 2, 0, 2, 3, 5, 5, 4, 2}));
    // Only the first two points span the texture; both vertices of the third get (0,0).
    EXPECT_EQ(mesh->uv[4], (Vector2{0, 0}));
    EXPECT_EQ(mesh->uv[5], (Vector2{0, 0}));
}

TEST_F(ProceduralMeshBuilderTest, ClearingKeepsTheMeshUntilALaterBuild) {
    builder->SetPoints({{{0, 0, 1}, {0, 0, 0}}, {{0, 0, 1}, {0, 0, 1}}});
    const std::shared_ptr<platform::Mesh> built = filter->sharedMesh();
    builder->ClearPoints();
    // With fewer than two points a rebuild leaves the filter alone, so the old mesh stays visible
    // after clearing.
    builder->Rebuild();
    EXPECT_EQ(filter->sharedMesh(), built);
    builder->AddPoint({0, 0, 0}, {0, 0, 1});
    builder->AddPoint({0, 0, 3}, {0, 0, 1});
    // A build makes a new mesh object instead of editing the old one. The test still holds the old
    // pointer, so its address can't be reused and the comparison is reliable.
    EXPECT_NE(filter->sharedMesh(), built);
    // A requested rebuild happens in the next update, once.
    const std::shared_ptr<platform::Mesh> second = filter->sharedMesh();
    // Setting the flag builds nothing yet; the update in the next tick does the work and clears
    // the flag.
    builder->rebuildRequested = true;
    tick();
    EXPECT_FALSE(builder->rebuildRequested);
    EXPECT_NE(filter->sharedMesh(), second);
}

TEST_F(ProceduralMeshBuilderTest, TheOffsetScrollsByUnscaledTimeAndWrapsAtTheEndItMovesTo) {
    struct Case {
        float scrollX, scrollY, speed;
        std::vector<Vector2> expected;  // after each frame of 0.25 s
    };
    // The step is speed times 0.25 s. At speed 2 that is 0.5, giving 0.5, then 1.0, which is kept
    // because only values above 1 wrap, then 1.5, which becomes 0. At speed -2 the first step
    // gives -0.5 and jumps to 1. With switch -5 and speed 2 the offset still rises, but the end it
    // is tested against is the lower one, so 1.5 stands. A zero switch holds its axis still, and
    // in the last row the tiny speed leaves the offset at zero.
    const Case cases[] = {
        // 10 per second: 2.5 a frame passes 1 at once and drops the overshoot.
        {1.0f, 0.0f, 10.0f, {{0.0f, 0.0f}, {0.0f, 0.0f}}},
        {1.0f, 0.0f, 2.0f, {{0.5f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.0f}}},
        // A falling offset jumps to 1 below 0.
        {1.0f, 0.0f, -2.0f, {{1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}}},
        // The switch's size does not scale; a negative switch with a positive speed wraps as falling.
        {0.0f, -5.0f, 2.0f, {{0.0f, 0.5f}, {0.0f, 1.0f}, {0.0f, 1.5f}}},
        {0.0f, 0.0f, 2.0f, {{0.0f, 0.0f}}},
        {1.0f, 1.0f, 0.00005f, {{0.0f, 0.0f}}},
    };
    for (const Case& c : cases) {
        // The offset lives in the material and carries over between rows, so each row has to start
        // again from zero.
        renderer->material()->SetTextureOffset(visual_names::kRibbonTexture, {});
        builder->scrollX = c.scrollX;
        builder->scrollY = c.scrollY;
        builder->scrollSpeed = c.speed;
        for (std::size_t frame = 0; frame < c.expected.size(); ++frame) {
            tick();
            EXPECT_EQ(Offset(), c.expected[frame])
                << c.scrollX << " " << c.scrollY << " " << c.speed << " #" << frame;
        }
    }
}

TEST_F(ProceduralMeshBuilderTest, TheScrollFollowsUnscaledTime) {
    // A scale of 0 stops scaled time, so the 0.25 expected below can only come from the unscaled
    // frame time.
    platform::Time::setTimeScale(0.0f);
    builder->scrollX = 1.0f;
    builder->scrollSpeed = 1.0f;
    tick();
    EXPECT_EQ(Offset(), (Vector2{0.25f, 0.0f}));
    // The scale is global and has to be put back, or scaled time would stand still for later
    // tests.
    platform::Time::setTimeScale(1.0f);
}

TEST(DemoLogStateTest, TheMachineLogsEnteringAndLeaving) {
    platform::testing::LogCapture log;
    // The machine keeps a pointer to this context, so it is declared first and outlives the
    // machine.
    DemoStateContext context{"demo", 234};
    // Constructing the machine already enters the initial state; no update is called. The machine
    // is still alive at the checks below, so the leaving text must not be there yet.
    StateMachine<DemoStateContext*> machine(&context, std::make_unique<DemoLogState>());
    EXPECT_TRUE(log.contains(visual_names::kDemoStateEntered));
    EXPECT_FALSE(log.contains(visual_names::kDemoStateLeft));
}

class ParticleEffectSpawnerTest : public platform::testing::RuntimeTest {
protected:
    // Instantiate copies registered components only.
    ParticleEffectSpawnerTest() {
        platform::RegisterRenderTypes(platform::TypeRegistry::instance());
        platform::ParticleSystem::RegisterType(platform::TypeRegistry::instance());
    }
    // A particle prefab of one second with a renderer on a child.
    static Ref<GameObject> MakePrefab(bool loop) {
        const Ref<GameObject> prefab = GameObject::Create("Sparks");
        const Ref<platform::ParticleSystem> system = prefab->AddComponent<platform::ParticleSystem>();
        system->setDuration(1.0f);
        system->setLoop(loop);
        const Ref<GameObject> child = GameObject::Create("Glow");
        child->AddComponent<platform::MeshRenderer>();
        child->transform().SetParent(&prefab->transform());
        return prefab;
    }
};

TEST_F(ParticleEffectSpawnerTest, ASecondPlayReplacesTheFirstAndOnlyItsWaitCallsBack) {
    const Ref<GameObject> owner = GameObject::Create("Gauge");
    // Moved off the origin so the position check can tell a copy placed at its owner from one left
    // at zero.
    owner->transform().setPosition({2.0f, 0.0f, 0.0f});
    const Ref<ParticleEffectSpawner> spawner = owner->AddComponent<ParticleEffectSpawner>();
    spawner->prefab = MakePrefab(false);
    spawner->destroyWhenDone = true;
    spawner->sortingOrder = 7;
    std::vector<int> done;
    spawner->Play([&done] { done.push_back(1); });
    // Taken before the second Play replaces spawner->instance, so the fate of the first copy can
    // still be followed.
    const Ref<GameObject> first = spawner->instance;
    ASSERT_TRUE(first);
    EXPECT_EQ(&first->transform().parent()->gameObject(), owner.get());
    EXPECT_EQ(first->transform().position(), (Vector3{2.0f, 0.0f, 0.0f}));
    const int layer = platform::LayerMask::NameToLayer(visual_names::kParticleLayer);
    EXPECT_EQ(first->layer(), layer);
    const Ref<platform::MeshRenderer> glow =
        first->transform().GetChild(0).gameObject().GetComponent<platform::MeshRenderer>();
    EXPECT_EQ(glow->sortingOrder(), 7);
    EXPECT_EQ(glow->gameObject().layer(), layer);
    EXPECT_TRUE(spawner->particles()->isPlaying());
    tick(2);  // half the duration
    spawner->Play([&done] { done.push_back(2); });
    EXPECT_FALSE(first) << "destroyed at once";
    const Ref<GameObject> second = spawner->instance;
    // Now at 1.25 s: the first play would have ended at 1.0 s and the second ends at 1.5 s.
    tick(3);  // past the first play's end, before the second's
    EXPECT_TRUE(done.empty());
    EXPECT_TRUE(second);
    tick(2);
    EXPECT_EQ(done, (std::vector<int>{2}));
    // With destroyWhenDone set, the copy is gone within the same two frames that brought its
    // callback.
    EXPECT_FALSE(second);
}

TEST_F(ParticleEffectSpawnerTest, ALoopingRunNeverEndsItselfAndWithoutAParticleSystemNothingPlays) {
    const Ref<GameObject> owner = GameObject::Create("Aura");
    const Ref<ParticleEffectSpawner> spawner = owner->AddComponent<ParticleEffectSpawner>();
    spawner->prefab = MakePrefab(true);
    spawner->destroyWhenDone = true;
    bool called = false;
    spawner->Play([&called] { called = true; });
    const Ref<GameObject> looping = spawner->instance;
    // Three seconds, three full durations, with neither a callback nor a destroyed copy.
    tick(12);
    EXPECT_FALSE(called);
    EXPECT_TRUE(looping);
    spawner->Play();
    EXPECT_FALSE(looping);
    EXPECT_TRUE(spawner->instance);
    spawner->prefab = GameObject::Create("Plain");
    const Ref<GameObject> kept = spawner->instance;
    spawner->Play();
    // The unusable prefab is turned down before the running copy is touched, so a failed Play does
    // not end the effect already showing.
    EXPECT_EQ(spawner->instance, kept);
}

}  // namespace
