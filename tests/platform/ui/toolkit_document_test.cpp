// Documents that place the toolkit's stand-ins: a rect transform, a camera and shapes by registered name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/anim/anim_types.h"
#include "platform/anim/animation.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/type_registry.h"
#include "platform/render/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/sphere_collider.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_toolkit_types.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace platform::testing {
namespace {

class ToolkitDocumentTest : public RuntimeTest {
protected:
    ToolkitDocumentTest() {
        RegisterUiToolkitTypes(TypeRegistry::instance());
        RegisterAnimTypes(TypeRegistry::instance());
        RuntimeOptions chosen = options();
        chosen.resourceRoot = dataDir.path() / "resources";
        restart(std::move(chosen));
    }
    Ref<GameObject> place(const std::string& text) {
        const auto file = dataDir.path() / "resources" / "Doc.json";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        Ref<GameObject> prefab = Resources::Load<GameObject>("Doc");
        if (!prefab) return nullptr;
        return Object::Instantiate(prefab);
    }
};

TEST_F(ToolkitDocumentTest, RectTransformFieldsLayOutTheRectangle) {
    // A 200 x 100 panel pinned to the centre of its 400 x 300 parent, its pivot at the bottom-left.
    Ref<GameObject> made = place(R"({"kind": "prefab", "root": {"name": "Root",
        "transform": {"type": "RectTransform", "fields": {"sizeDelta": [400, 300]}},
        "children": [{"name": "Panel", "transform": {"type": "RectTransform", "fields": {
            "anchoredPosition": [10, -20], "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
            "pivot": [0, 0], "sizeDelta": [200, 100]}}}]}})");
    ASSERT_NE(made, nullptr);
    auto* panel = dynamic_cast<RectTransform*>(&made->transform().GetChild(0));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->anchorMin(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(panel->pivot(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(panel->sizeDelta(), Vector2(200.0f, 100.0f));
    EXPECT_EQ(panel->anchoredPosition(), Vector2(10.0f, -20.0f));
    const Rect rect = panel->rect();
    EXPECT_FLOAT_EQ(rect.width, 200.0f);
    EXPECT_FLOAT_EQ(rect.height, 100.0f);
}

TEST_F(ToolkitDocumentTest, CameraShapesAndAnimationTakeTheirFields) {
    Ref<GameObject> made = place(R"({"kind": "prefab", "root": {"name": "Rig", "components": [
        {"type": "Camera", "fields": {"fieldOfView": 45, "nearClipPlane": 0.5, "farClipPlane": 80,
            "orthographic": true, "orthographicSize": 3, "rect": [0, 0, 0.5, 1]}},
        {"type": "BoxCollider", "fields": {"center": [0, 1, 0], "size": [2, 2, 2], "enabled": false}},
        {"type": "SphereCollider", "fields": {"radius": 0.25}},
        {"type": "Animation"}]}})");
    ASSERT_NE(made, nullptr);
    Ref<Camera> camera = made->GetComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 45.0f);
    EXPECT_FLOAT_EQ(camera->nearClipPlane(), 0.5f);
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 80.0f);
    EXPECT_TRUE(camera->orthographic());
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 3.0f);
    EXPECT_FLOAT_EQ(camera->rect().width, 0.5f);
    Ref<BoxCollider> box = made->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->center(), Vector3(0, 1, 0));
    EXPECT_EQ(box->size(), Vector3(2, 2, 2));
    EXPECT_FALSE(box->enabled());
    ASSERT_NE(made->GetComponent<SphereCollider>(), nullptr);
    EXPECT_FLOAT_EQ(made->GetComponent<SphereCollider>()->radius(), 0.25f);
    EXPECT_NE(made->GetComponent<Animation>(), nullptr);
}

TEST_F(ToolkitDocumentTest, AVectorOfTheWrongSizeIsRefusedByName) {
    LogCapture log;
    Ref<GameObject> made = place(R"({"kind": "prefab", "root": {"name": "Bad",
        "transform": {"type": "RectTransform", "fields": {"pivot": [0.5, 0.5, 0.5]}}}})");
    EXPECT_EQ(made, nullptr);
    EXPECT_TRUE(log.contains("pivot"));
    EXPECT_TRUE(log.contains("[x, y]"));
}

}  // namespace
}  // namespace platform::testing
