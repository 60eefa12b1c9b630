/*
 * Covers what renderers, mesh filters, lines and cameras own, share and copy. The main theme is
 * the split between shared assets and private copies: asking a renderer for its material, or a
 * filter for its mesh, makes a copy once, which can then be changed without touching the shared
 * one. Copied materials die with their renderer while shared ones live on, and a cloned object
 * refers to the same shared materials as its original. The last tests check line points and the
 * way from screen back to world.
 */
#include "platform/render/renderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/primitive_prefab.h"
#include "platform/render/projector.h"
#include "platform/render/render_types.h"
#include "platform/render/shader.h"
#include "tests/platform/core/geometry_expect.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using namespace platform;

class RendererTest : public platform::testing::RuntimeTest {};

TEST_F(RendererTest, ShadersAreFoundByNameWithTheirProperties) {
    const Ref<Shader> standard = Shader::Find("Standard");
    ASSERT_TRUE(standard);
    EXPECT_EQ(Shader::Find("Standard"), standard);
    EXPECT_TRUE(standard->HasProperty("_Color"));
    // Properties belong to the individual shader, so code has to ask before it relies on a colour.
    EXPECT_FALSE(Shader::Find("Unlit/Texture")->HasProperty("_Color"));
    // An unknown name gives an empty reference, which the caller can test.
    EXPECT_FALSE(Shader::Find("No/Such"));
}

TEST_F(RendererTest, ARendererColoursItsOwnMaterialWhichGoesWithIt) {
    Ref<GameObject> sphere = PrimitivePrefab::Primitive(PrimitiveType::Sphere).Instantiate();
    Ref<MeshRenderer> renderer = sphere->GetComponent<MeshRenderer>();
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->mesh(), "Sphere");
    // Read before material() is called. That call puts the copy into the renderer's slot, and from
    // then on the shared getter returns the copy too.
    const Ref<Material> shared = renderer->sharedMaterial();
    const Ref<Material> own = renderer->material();
    EXPECT_NE(own, shared) << "the renderer's copy";
    EXPECT_EQ(renderer->material(), own);
    // The colour goes to the copy. The shared material stays white, and so does anything else
    // drawn with it.
    own->setColor({1.0f, 0.0f, 0.0f, 0.5f});
    EXPECT_EQ(own->color(), Color(1.0f, 0.0f, 0.0f, 0.5f));
    EXPECT_EQ(shared->color(), Color(1.0f, 1.0f, 1.0f, 1.0f));
    Object::Destroy(sphere);
    // Destruction is carried out during the frame. A reference to a destroyed object then tests
    // false, which is how the next two checks tell the copy from the shared material.
    tick();
    EXPECT_FALSE(own) << "destroyed with its object";
    EXPECT_TRUE(shared) << "a shared material stays";
}

TEST_F(RendererTest, EverySlotGetsItsOwnCopyOnceAndTheCopiesGoWithTheRenderer) {
    Ref<GameObject> object = GameObject::Create("Slots");
    Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
    // Without slots there is nothing to copy, and the result is an empty list rather than a list
    // with an empty entry.
    EXPECT_TRUE(renderer->materials().empty());
    const Ref<Material> a = Material::Create(Shader::Find("Standard"));
    const Ref<Material> b = Material::Create(Shader::Find("Standard"));
    renderer->setSharedMaterials({a, b});
    // This call replaces both slots with copies, keeping their order.
    const std::vector<Ref<Material>> own = renderer->materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], a);
    EXPECT_NE(own[1], b);
    EXPECT_EQ(renderer->materials()[1], own[1]) << "made once";
    // The shared getter reads the same slots, so after the copying it returns the renderer's own
    // materials and no longer a and b.
    EXPECT_EQ(renderer->sharedMaterials()[1], own[1]);
    Object::Destroy(object);
    tick();
    EXPECT_FALSE(own[0]);
    EXPECT_FALSE(own[1]);
    // The originals were never owned by the renderer, so destroying it leaves them alone.
    EXPECT_TRUE(a && b);
}

TEST_F(RendererTest, AnInstantiatedRendererKeepsItsMaterialsAndDrawingSettings) {
    RegisterRenderTypes(TypeRegistry::instance());
    const Ref<Material> a = Material::Create(Shader::Find("Standard"));
    const Ref<Material> b = Material::Create(Shader::Find("Standard"));
    Ref<GameObject> original = GameObject::Create("Mirror");
    Ref<MeshRenderer> renderer = original->AddComponent<MeshRenderer>();
    renderer->setSharedMaterials({a, b});
    renderer->setSortingLayerName("Effects");
    renderer->setSortingOrder(3);
    renderer->setCastShadows(false);
    renderer->setReceiveShadows(false);
    renderer->setUseLightProbes(false);
    Ref<LineRenderer> line = GameObject::Create("Beam")->AddComponent<LineRenderer>();
    // The line, like the projector below, hangs under the original, so cloning that one object has
    // to bring both along with their settings.
    line->transform().SetParent(&original->transform());
    line->setSharedMaterial(b);
    line->SetPositions({{1.0f, 2.0f, 3.0f}, {4.0f, 5.0f, 6.0f}});
    line->setWidth(0.25f);
    Ref<Projector> projector = GameObject::Create("Decal")->AddComponent<Projector>();
    projector->transform().SetParent(&original->transform());
    projector->setMaterial(a);

    const Ref<GameObject> copy = Object::Instantiate(original);
    const Ref<MeshRenderer> copied = copy->GetComponent<MeshRenderer>();
    ASSERT_TRUE(copied);
    // Compares references, not contents: the clone must point at the very same a and b.
    EXPECT_EQ(copied->sharedMaterials(), (std::vector<Ref<Material>>{a, b})) << "the shared materials, not copies";
    EXPECT_EQ(copied->sortingLayerName(), "Effects");
    EXPECT_EQ(copied->sortingOrder(), 3);
    EXPECT_FALSE(copied->castShadows());
    EXPECT_FALSE(copied->receiveShadows());
    EXPECT_FALSE(copied->useLightProbes());
    // Its own material is made from the shared one and leaves the original's alone.
    const Ref<Material> own = copied->material();
    EXPECT_NE(own, a);
    // Only the clone's slot was replaced by a copy. The original's slot still holds a.
    EXPECT_EQ(renderer->sharedMaterial(), a);
    const Ref<LineRenderer> copiedLine = copy->GetComponentInChildren<LineRenderer>();
    ASSERT_TRUE(copiedLine);
    // The line's material is the one in the second slot of the mesh renderer, and it too is shared
    // with the clone rather than duplicated.
    EXPECT_EQ(copiedLine->sharedMaterial(), b);
    EXPECT_EQ(copiedLine->positions(), line->positions());
    EXPECT_EQ(copiedLine->width(), 0.25f);
    const Ref<Projector> copiedProjector = copy->GetComponentInChildren<Projector>();
    ASSERT_TRUE(copiedProjector);
    EXPECT_EQ(copiedProjector->material(), a);
}

TEST_F(RendererTest, AMeshFilterCopiesItsSharedMeshOnceForItsOwn) {
    Ref<GameObject> object = GameObject::Create("Filtered");
    Ref<MeshFilter> filter = object->AddComponent<MeshFilter>();
    // Vertex 3 belongs to no triangle, and the second triangle names index 9 where only four
    // vertices exist. Both are there for the normals below.
    auto shared = std::make_shared<Mesh>(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {5, 5, 5}},
                                         std::vector<int>{0, 2, 1, 0, 1, 9});
    filter->setSharedMesh(shared);
    const std::shared_ptr<Mesh> own = filter->mesh();
    EXPECT_NE(own, shared);
    // A second call returns the same copy, so changes made to it are not lost.
    EXPECT_EQ(filter->mesh(), own);
    // Normals: the face's, normalised; an unused vertex has none and a triangle past the vertices is
    // skipped.
    own->RecalculateNormals();
    ASSERT_EQ(own->normals.size(), 4u);
    // The triangle runs 0, 2, 1, and (0, 0, 1) × (1, 0, 0) = (0, 1, 0): the winding makes it face
    // up. Swapping two indices would turn the normal down.
    EXPECT_EQ(own->normals[0], (Vector3{0, 1, 0}));
    EXPECT_EQ(own->normals[3], (Vector3{0, 0, 0}));
    // The copy has its own arrays, so computing its normals leaves the shared mesh without any.
    EXPECT_TRUE(shared->normals.empty());
}

TEST_F(RendererTest, ALineKeepsItsPointsAndColours) {
    Ref<GameObject> object = PrimitivePrefab::Line().Instantiate();
    Ref<LineRenderer> line = object->GetComponent<LineRenderer>();
    ASSERT_TRUE(line);
    line->SetPositions({{0, 0, 0}, {1, 2, 3}});
    line->setStartColor({0, 1, 0, 1});
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(1).z, 3.0f);
    // An index past the last point reads as zero instead of failing.
    EXPECT_EQ(line->GetPosition(5).z, 0.0f);
    EXPECT_EQ(line->startColor().g, 1.0f);
    EXPECT_FALSE(PrimitivePrefab::Empty("none").Instantiate()->GetComponent<LineRenderer>());
}

class CameraViewportTest : public platform::testing::RuntimeTest {
protected:
    platform::testing::ScreenSize screen{800, 600};
};

TEST_F(CameraViewportTest, ScreenToWorldPointInvertsWorldToScreenPointInTheViewport) {
    Ref<Camera> camera = GameObject::Create("camera")->AddComponent<Camera>();
    camera->transform().setPosition({1.0f, 2.0f, -5.0f});
    // The second viewport covers only part of the screen, so its offset and size have to be undone
    // on the way back.
    for (const Rect& viewport : {Rect(0, 0, 1, 1), Rect(0.5f, 0.25f, 0.5f, 0.5f)}) {
        camera->setRect(viewport);
        for (bool orthographic : {false, true}) {
            camera->setOrthographic(orthographic);
            const Vector3 world{2.0f, 1.5f, 3.0f};
            // The returned z carries the depth, here 3 - (-5) = 8. Without it a pixel would stand
            // for a whole line of world points.
            const Vector3 screenPoint = camera->WorldToScreenPoint(world);
            platform::testing::ExpectNear(camera->ScreenToWorldPoint(screenPoint), world);
        }
    }
    // The loop ends in orthographic mode, so perspective is restored before the last checks.
    camera->setOrthographic(false);
    camera->setRect({0.5f, 0.25f, 0.5f, 0.5f});
    // 0.5 · 800 = 400 and 0.25 · 600 = 150 give the corner; the size is half of each side. The
    // middle is therefore (600, 300), the pixel used below.
    EXPECT_EQ(camera->pixelRect(), Rect(400, 150, 400, 300));
    // The viewport's centre at depth 1 lies straight ahead.
    platform::testing::ExpectNear(camera->ScreenToWorldPoint({600.0f, 300.0f, 1.0f}),
                                  Vector3{1.0f, 2.0f, -4.0f});
}

}  // namespace
