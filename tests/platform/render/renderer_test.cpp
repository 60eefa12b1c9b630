#include "platform/render/renderer.h"

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/primitive_prefab.h"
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
    EXPECT_FALSE(Shader::Find("Unlit/Texture")->HasProperty("_Color"));
    EXPECT_FALSE(Shader::Find("No/Such"));
}

TEST_F(RendererTest, ARendererColoursItsOwnMaterialWhichGoesWithIt) {
    Ref<GameObject> sphere = PrimitivePrefab::Primitive(PrimitiveType::Sphere).Instantiate();
    Ref<MeshRenderer> renderer = sphere->GetComponent<MeshRenderer>();
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->mesh(), "Sphere");
    const Ref<Material> shared = renderer->sharedMaterial();
    const Ref<Material> own = renderer->material();
    EXPECT_NE(own, shared) << "the renderer's copy";
    EXPECT_EQ(renderer->material(), own);
    own->setColor({1.0f, 0.0f, 0.0f, 0.5f});
    EXPECT_EQ(own->color(), Color(1.0f, 0.0f, 0.0f, 0.5f));
    EXPECT_EQ(shared->color(), Color(1.0f, 1.0f, 1.0f, 1.0f));
    Object::Destroy(sphere);
    tick();
    EXPECT_FALSE(own) << "destroyed with its object";
    EXPECT_TRUE(shared) << "a shared material stays";
}

TEST_F(RendererTest, ALineKeepsItsPointsAndColours) {
    Ref<GameObject> object = PrimitivePrefab::Line().Instantiate();
    Ref<LineRenderer> line = object->GetComponent<LineRenderer>();
    ASSERT_TRUE(line);
    line->SetPositions({{0, 0, 0}, {1, 2, 3}});
    line->setStartColor({0, 1, 0, 1});
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(1).z, 3.0f);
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
    for (const Rect& viewport : {Rect(0, 0, 1, 1), Rect(0.5f, 0.25f, 0.5f, 0.5f)}) {
        camera->setRect(viewport);
        for (bool orthographic : {false, true}) {
            camera->setOrthographic(orthographic);
            const Vector3 world{2.0f, 1.5f, 3.0f};
            const Vector3 screenPoint = camera->WorldToScreenPoint(world);
            platform::testing::ExpectNear(camera->ScreenToWorldPoint(screenPoint), world);
        }
    }
    camera->setOrthographic(false);
    camera->setRect({0.5f, 0.25f, 0.5f, 0.5f});
    EXPECT_EQ(camera->pixelRect(), Rect(400, 150, 400, 300));
    // The viewport's centre at depth 1 lies straight ahead.
    platform::testing::ExpectNear(camera->ScreenToWorldPoint({600.0f, 300.0f, 1.0f}),
                                  Vector3{1.0f, 2.0f, -4.0f});
}

}  // namespace
