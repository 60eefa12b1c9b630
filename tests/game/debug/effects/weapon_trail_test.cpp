/*
 * Checks the weapon trail from its spline and vertex pool to the mesh it draws, along with the
 * demo that switches trails through buttons. The fixture hangs a hilt and a tip under one weapon
 * object, so moving the weapon moves both anchors. The first tick initialises the trail; each
 * later one records the anchors, refits the spline, and rewrites and draws the ribbon. A trail
 * draws either directly through Graphics or through a mesh object of its own, which may also be
 * tied to the camera's scene capture. Graphics, Screen and ImmediateGui keep static state, so
 * tests that use them clear or restore it.
 */
#include "game/debug/effects/weapon_trail.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/battle/battle_render_names.h"
#include "game/battle_fx/rendering/main_camera_offscreen.h"
#include "game/debug/effects/trail_element_pool.h"
#include "game/debug/effects/trail_spline.h"
#include "game/debug/effects/weapon_trail_demo.h"
#include "platform/ui/immediate_gui.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vector3;

class WeaponTrailTest : public platform::testing::RuntimeTest {
protected:
    WeaponTrailTest() {
        // Recorded draws outlive a single test, and the draw counts below rely on starting from
        // zero.
        platform::Graphics::ClearRecorded();
        weapon = GameObject::Create("Sword");
        hilt = GameObject::Create("Hilt");
        tip = GameObject::Create("Tip");
        hilt->transform().SetParent(&weapon->transform());
        tip->transform().SetParent(&weapon->transform());
        // The tip is one unit above the hilt, so the trail's width is 1 and its centre line runs
        // at height 0.5.
        tip->transform().setLocalPosition({0.0f, 1.0f, 0.0f});
        trail = weapon->AddComponent<WeaponTrail>();
        trail->startAnchor = &hilt->transform();
        trail->endAnchor = &tip->transform();
        trail->material = platform::Material::Create(platform::Shader::Find("Standard"));
        trail->material->setName("Slash");
    }
    void MoveWeapon(const Vector3& to) { weapon->transform().setPosition(to); }

    Ref<GameObject> weapon;
    Ref<GameObject> hilt;
    Ref<GameObject> tip;
    Ref<WeaponTrail> trail;
};

TEST_F(WeaponTrailTest, TheDefaultsReserve180Of220VerticesAnd708Of762Indices) {
    tick();
    const TrailVertexPool& pool = *trail->vertexPool();
    // 60 rows of 3 vertices make 180, and the 59 gaps between rows take 12 indices each, 708 in
    // all. The capacities start at 4 and 6 and grow in blocks of 108: 4 + 2 * 108 = 220 and 6 + 7
    // * 108 = 762.
    EXPECT_EQ(pool.verticesUsed, 180);
    EXPECT_EQ(pool.vertexCapacity, 220);
    EXPECT_EQ(pool.vertices.size(), 220u);
    EXPECT_EQ(pool.indicesUsed, 708);
    EXPECT_EQ(pool.indexCapacity, 762);
    EXPECT_EQ(pool.indices.size(), 762u);
    EXPECT_FLOAT_EQ(trail->trailWidth(), 1.0f);
    // Rows 0 to 2 and 3 to 5 enclose two quads, one on each side of the centre line, and each quad
    // is split into two triangles.
    const int firstQuad[12] = {3, 4, 0, 4, 1, 0, 4, 5, 1, 5, 2, 1};
    for (int k = 0; k < 12; ++k) EXPECT_EQ(pool.indices[static_cast<std::size_t>(k)], firstQuad[k]);
    EXPECT_EQ(pool.indices[708], 0);  // beyond the used part stays zero
}

TEST_F(WeaponTrailTest, TheArraysGrowInBlocksOf108AndAnExactFitStillGrows) {
    struct Case {
        int vertices;
        int indices;
        int vertexCapacity;
        int indexCapacity;
    };
    // A request of 3 and 5 leaves one place free and fits. One of 4 and 6 would fill the arrays
    // exactly, and that already adds a block. The number of blocks follows count / 108 + 1, so 108
    // vertices get two blocks although one would hold them.
    const Case cases[] = {{3, 5, 4, 6}, {4, 6, 112, 114}, {108, 0, 4 + 216, 6}};
    for (const Case& c : cases) {
        trail->separateObject = false;
        TrailVertexPool pool(trail->material, *trail);
        const TrailVertexSegment segment = pool.GetVertices(c.vertices, c.indices);
        EXPECT_EQ(pool.vertexCapacity, c.vertexCapacity) << c.vertices;
        EXPECT_EQ(pool.indexCapacity, c.indexCapacity) << c.indices;
        EXPECT_EQ(segment.vertexStart, 0);
        // Segments are handed out back to back: the second starts where the first one ends,
        // whether or not the arrays grew in between.
        const TrailVertexSegment next = pool.GetVertices(1, 1);
        EXPECT_EQ(next.vertexStart, c.vertices);
        EXPECT_EQ(next.indexStart, c.indices);
    }
}

TEST_F(WeaponTrailTest, StillAnchorsCollapseTheRibbonToOneRow) {
    MoveWeapon({2.0f, 0.0f, 0.0f});
    // Twenty frames are more than the fourteen snapshots the trail keeps, so all of them hold the
    // same place.
    tick(20);
    const TrailVertexPool& pool = *trail->vertexPool();
    for (int row = 0; row < trail->granularity; ++row) {
        // A row stores the tip edge first, then the centre, then the hilt edge.
        const auto v = static_cast<std::size_t>(3 * row);
        EXPECT_EQ(pool.vertices[v + 1], (Vector3{2.0f, 0.5f, 0.0f})) << row;
        EXPECT_EQ(pool.vertices[v], (Vector3{2.0f, 1.0f, 0.0f})) << row;
        EXPECT_EQ(pool.vertices[v + 2], (Vector3{2.0f, 0.0f, 0.0f})) << row;
    }
    // u is 0.5 on the centre line, and v is the row divided by the granularity, so the last row
    // ends at 59/60 and not at 1.
    EXPECT_EQ(pool.uvs[3 * 59 + 1], (platform::Vector2{0.5f, 59.0f / 60.0f}));
}

TEST_F(WeaponTrailTest, RightAfterInitTheLaterControlPointsKeepTheCentre) {
    tick();  // Init at the origin, then one recorded frame
    EXPECT_EQ(trail->snapshots().size(), 3u);
    // Moved only after Init, so old and new control points can be told apart by their x.
    MoveWeapon({4.0f, 0.0f, 0.0f});
    tick();
    ASSERT_EQ(trail->spline().controlPointCount(), 14);
    EXPECT_EQ(trail->snapshots().size(), 4u);
    // One frame after the move the first two control points are at the new place. The points from
    // 2 on still have the centre taken at Init, including those from 4 on, for which no snapshot
    // exists yet.
    EXPECT_EQ(trail->spline().ControlPoint(0).position, (Vector3{4.0f, 0.5f, 0.0f}));
    EXPECT_EQ(trail->spline().ControlPoint(1).position, (Vector3{4.0f, 0.5f, 0.0f}));
    for (int i = 2; i < 14; ++i) EXPECT_EQ(trail->spline().ControlPoint(i).position, (Vector3{0.0f, 0.5f, 0.0f})) << i;
    tick(20);
    EXPECT_EQ(trail->snapshots().size(), 14u);  // never more than max frames
}

TEST_F(WeaponTrailTest, AFadeDeactivatesInTheFirstFramePastItsTimeAndActivateRestores) {
    tick();
    trail->StopSmoothly(0.5f);
    // The fraction is 1 minus elapsed time over fade time: 0.5 after the first tick and exactly 0
    // after the second. Only a value below 0 switches the object off, so that takes a third tick.
    tick(2);  // 0.25 s, 0.5 s: the fraction reaches 0, not below
    EXPECT_TRUE(weapon->activeSelf());
    EXPECT_FLOAT_EQ(trail->fadeFraction(), 0.0f);
    tick();
    EXPECT_FALSE(weapon->activeSelf());
    // Undoes the whole fade: the object is active again, and fraction and fade time are back at 1.
    trail->Activate();
    EXPECT_TRUE(weapon->activeSelf());
    EXPECT_FALSE(trail->fading());
    EXPECT_FLOAT_EQ(trail->fadeFraction(), 1.0f);
    EXPECT_FLOAT_EQ(trail->fadeTime(), 1.0f);
}

TEST_F(WeaponTrailTest, ItDrawsDirectlyOrThroughItsOwnMeshObject) {
    tick(2);
    EXPECT_EQ(platform::Graphics::DrawMeshQueuedCount(), 2);
    EXPECT_EQ(platform::Graphics::LastDrawMesh().material, trail->material.get());
    // The mesh receives the full capacity of 220 vertices, not just the 180 in use.
    EXPECT_EQ(trail->vertexPool()->mesh()->vertices.size(), 220u);

    const Ref<GameObject> other = GameObject::Create("Axe");
    const Ref<WeaponTrail> carried = other->AddComponent<WeaponTrail>();
    // These fields have to be set before the trail's first tick, which creates the mesh object and
    // applies them.
    carried->separateObject = true;
    carried->sortingLayerName = "Effects";
    carried->sortingOrder = 7;
    carried->startAnchor = &hilt->transform();
    carried->endAnchor = &tip->transform();
    carried->material = trail->material;
    tick();
    // The mesh object is named after the material, so a distinct material name is what lets a test
    // find it.
    const Ref<GameObject> meshObject = GameObject::Find("WeaponTrailMesh Slash");
    ASSERT_TRUE(meshObject);
    const Ref<platform::MeshRenderer> renderer = meshObject->GetComponent<platform::MeshRenderer>();
    EXPECT_EQ(renderer->sortingLayerName(), "Effects");
    EXPECT_EQ(renderer->sortingOrder(), 7);
    EXPECT_FALSE(renderer->castShadows());
    EXPECT_EQ(carried->vertexPool()->mesh()->triangles.size(), 762u);
    // Two draws from the first two ticks and one from the third; the trail with its own object is
    // shown by its renderer and adds none.
    EXPECT_EQ(platform::Graphics::DrawMeshQueuedCount(), 3);  // only the direct trail drew
    // Once others destroy the mesh object the upload finds no mesh and skips.
    platform::Object::Destroy(meshObject);
    tick(2);
    EXPECT_EQ(carried->vertexPool()->mesh(), nullptr);
}

TEST_F(WeaponTrailTest, ASceneShaderMeshObjectTakesTheCaptureBlockAndLayerOnlyWhenAllIsThere) {
    struct Case {
        const char* what;
        bool captureObject;
        bool camera;
        bool source;
        bool sceneShader;
    };
    // The first row meets every condition and each of the others breaks at least one. Camera and
    // source sit on the capture object, so the row without that object lacks them too.
    const Case cases[] = {
        {"everything there", true, true, true, true},
        {"no capture object", false, false, false, true},
        {"no camera on it", true, false, true, true},
        {"no capture source", true, true, false, true},
        {"another shader", true, true, true, false},
    };
    constexpr int kReceiverLayer = 12;
    constexpr int kTrailLayer = 3;
    // A small, uneven size makes swapped width and height visible in the texel size checked below.
    platform::Screen::SetResolution(64, 36);
    for (const Case& c : cases) {
        platform::RuntimeOptions chosen = options();
        // The receiver layer is looked up by name, so the runtime must know that name before the
        // trail sets up its mesh object.
        chosen.layerNames[kReceiverLayer] = std::string(BattleRenderNames::kSceneReceiverLayer);
        // A new runtime per case removes the capture object and mesh object of the case before.
        restart(chosen);
        Ref<MainCameraOffscreen> source;
        if (c.captureObject) {
            const Ref<GameObject> capture = GameObject::Create(std::string(BattleRenderNames::kMainCameraObject));
            if (c.camera) capture->AddComponent<platform::Camera>();
            if (c.source) source = capture->AddComponent<MainCameraOffscreen>();
            // This has to come before the trail's first tick, or the trail would find no scene
            // texture to bind.
            tick();  // the capture sets up its texture at start
        }
        const Ref<GameObject> blade = GameObject::Create("Blade");
        blade->setLayer(kTrailLayer);
        const Ref<WeaponTrail> carried = blade->AddComponent<WeaponTrail>();
        carried->separateObject = true;
        // Both anchors are the blade itself: the ribbon has no width, but only the set-up of the
        // mesh object matters here.
        carried->startAnchor = &blade->transform();
        carried->endAnchor = &blade->transform();
        const char* shader = c.sceneShader ? BattleRenderNames::kSceneReceiverShader.data() : "Standard";
        carried->material = platform::Material::Create(platform::Shader::Find(shader));
        carried->material->setName("Heat");
        tick();
        const Ref<GameObject> meshObject = GameObject::Find("WeaponTrailMesh Heat");
        ASSERT_TRUE(meshObject) << c.what;
        const platform::MaterialPropertyBlock& block = meshObject->GetComponent<platform::MeshRenderer>()->propertyBlock();
        // All or nothing: if one condition is missing, the mesh object keeps the trail's own layer
        // and its property block stays empty.
        const bool bound = c.captureObject && c.camera && c.source && c.sceneShader;
        EXPECT_EQ(meshObject->layer(), bound ? kReceiverLayer : kTrailLayer) << c.what;
        EXPECT_EQ(block.isEmpty(), !bound) << c.what;
        // The source may be null in the unbound cases, so the texture is checked only in the bound
        // one.
        if (!bound) continue;
        ASSERT_NE(source->GetSceneTexture(), nullptr);
        EXPECT_EQ(block.GetTexture(BattleRenderNames::kSceneTextureProperty), source->GetSceneTexture());
        EXPECT_EQ(block.GetVector(BattleRenderNames::kSceneTexelSizeProperty),
                  (platform::Vector4{1.0f / 64.0f, 1.0f / 36.0f, 64.0f, 36.0f}));
    }
    // The resolution is static and would otherwise carry over into later tests.
    platform::Screen::SetResolution(platform::Screen::kDefaultWidth, platform::Screen::kDefaultHeight);
}

TEST_F(WeaponTrailTest, TheDemoSwitchesItsTrailsFromItsButtons) {
    platform::ImmediateGui::Reset();
    const Ref<WeaponTrailDemo> demo = GameObject::Create("Demo")->AddComponent<WeaponTrailDemo>();
    demo->singleTrail = trail;
    // Taken by reference so that each new trail is stored in the demo's own slot.
    for (Ref<WeaponTrail>& member : demo->groupTrails) {
        const Ref<GameObject> blade = GameObject::Create("Blade");
        member = blade->AddComponent<WeaponTrail>();
        member->startAnchor = &hilt->transform();
        member->endAnchor = &tip->transform();
        member->material = trail->material;
    }
    // A first frame runs the GUI pass that draws the buttons, which is what makes them countable.
    tick();
    EXPECT_EQ(platform::ImmediateGui::LastPass(platform::GuiCommand::Kind::Button).size(), 6u);
    // A press is only noted here; it takes effect in the GUI pass of the following tick.
    auto press = [this](int button) {
        platform::ImmediateGui::PressButton(WeaponTrailDemo::kCaptions[static_cast<std::size_t>(button)]);
        tick();
    };
    // The presses build on one another: the group goes off, the single trail fades, the group
    // comes back, and at last the single trail is restored with its fade cancelled.
    press(4);
    for (const Ref<WeaponTrail>& member : demo->groupTrails) EXPECT_FALSE(member->gameObject().activeSelf());
    press(2);
    EXPECT_TRUE(trail->fading());
    EXPECT_FLOAT_EQ(trail->fadeTime(), WeaponTrailDemo::kFadeSeconds);
    press(3);
    EXPECT_FALSE(weapon->activeSelf());
    for (const Ref<WeaponTrail>& member : demo->groupTrails) EXPECT_TRUE(member->gameObject().activeSelf());
    press(0);
    EXPECT_TRUE(weapon->activeSelf());
    EXPECT_FALSE(trail->fading());
    platform::ImmediateGui::Reset();
}

TEST(TrailSplineTest, LenToSegmentClampsItsFraction) {
    TrailSpline spline;
    // The uneven spacing of 1 and then 2 gives the curve a bend, so its midpoint differs from that
    // of a straight line.
    for (float x : {0.0f, 1.0f, 3.0f}) spline.AddControlPoint({x, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
    spline.RefreshSpline();
    ASSERT_EQ(spline.segments().size(), 2u);
    EXPECT_FLOAT_EQ(spline.segments()[1]->distance, 1.0f);
    struct Case {
        float t;
        int segment;
        float local;
    };
    // The last segment's distance is the whole measured length (1 here).
    const Case cases[] = {{-1.0f, 0, 0.0f}, {0.0f, 0, 0.0f}, {0.5f, 0, 0.5f}, {1.0f, 0, 1.0f}, {2.0f, 0, 1.0f}};
    for (const Case& c : cases) {
        // An impossible start value exposes a call that leaves the output untouched.
        float local = -1.0f;
        const TrailSplinePoint* segment = spline.LenToSegment(c.t, local);
        ASSERT_NE(segment, nullptr);
        EXPECT_EQ(segment->segmentIndex, c.segment) << c.t;
        EXPECT_FLOAT_EQ(local, c.local) << c.t;
    }
    // Valid indices are 0 and 1, so these two lie just outside either end; both give null instead
    // of reading beyond the list.
    EXPECT_EQ(spline.Segment(-1), nullptr);
    EXPECT_EQ(spline.Segment(2), nullptr);
    // The last control point has no successor and returns its own position.
    EXPECT_EQ(spline.NextPosition(spline.ControlPoint(2)), (Vector3{3.0f, 0.0f, 0.0f}));
    // Catmull-Rom through 0, 0, 1, 3 (the first point stands in for its missing predecessor): 0.5u + 0.5u².
    EXPECT_FLOAT_EQ(spline.InterpolateByLen(0.5f).x, 0.375f);
}

TEST(TrailElementPoolTest, ADoubleReleaseLeavesTheCountUnchanged) {
    // Two elements are made up front, so the first Get leaves one active and one inactive.
    TrailElementPool pool(2);
    const std::shared_ptr<TrailElement> element = pool.Get();
    EXPECT_EQ(pool.countActive(), 1);
    pool.Release(element);
    // If the repeat were stored, there would be three inactive entries, and two later calls to Get
    // could hand the same element to two owners.
    pool.Release(element);
    EXPECT_EQ(pool.countInactive(), 2);
    EXPECT_EQ(pool.countAll(), 2);
    const std::shared_ptr<TrailElement> first = pool.Get();
    const std::shared_ptr<TrailElement> second = pool.Get();
    // Different elements confirm that the released one is in the pool only once.
    EXPECT_NE(first, second);
    EXPECT_EQ(pool.Get() != nullptr, true);  // an empty pool makes a new one
    EXPECT_EQ(pool.countAll(), 3);
}

}  // namespace
