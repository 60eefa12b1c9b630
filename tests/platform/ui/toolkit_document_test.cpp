// Documents that place the toolkit's stand-ins: a rect transform, a camera and shapes by registered name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/anim/anim_types.h"
#include "platform/anim/animation.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/runtime.h"
#include "platform/core/screen.h"
#include "platform/core/type_registry.h"
#include "platform/render/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/sphere_collider.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_toolkit_types.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace platform::testing {
namespace {

// Loads prefabs from JSON files that each test writes into the fixture's data directory. The
// constructor registers the UI and animation types, so that documents can name them, and then
// restarts the runtime with its resource root pointing at that directory.
class ToolkitDocumentTest : public RuntimeTest {
protected:
    ToolkitDocumentTest() {
        RegisterUiToolkitTypes(TypeRegistry::instance());
        RegisterAnimTypes(TypeRegistry::instance());
        // Works on a copy of the fixture's options, so apart from the resource root the restarted
        // runtime keeps the same settings.
        RuntimeOptions chosen = options();
        chosen.resourceRoot = dataDir.path() / "resources";
        restart(std::move(chosen));
    }
    // Writes the document as "Doc", loads it and returns an instance, or null when the load fails,
    // which the refusal test relies on. The file name is fixed, so a second call in one test would
    // overwrite the first document.
    Ref<GameObject> place(const std::string& text) {
        const auto file = dataDir.path() / "resources" / "Doc.json";
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before Load reads it.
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
    // The cast yields null if the document's child was given a plain transform, so it also checks
    // the "type" entry.
    auto* panel = dynamic_cast<RectTransform*>(&made->transform().GetChild(0));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->anchorMin(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(panel->pivot(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(panel->sizeDelta(), Vector2(200.0f, 100.0f));
    EXPECT_EQ(panel->anchoredPosition(), Vector2(10.0f, -20.0f));
    const Rect rect = panel->rect();
    // Both anchors are the same point, so the size delta is the size itself, whatever the parent's
    // 400 x 300.
    EXPECT_FLOAT_EQ(rect.width, 200.0f);
    EXPECT_FLOAT_EQ(rect.height, 100.0f);
}

// Where a document's rectangles land, as a root on the screen, instantiated under a full-screen
// parent, and under a plain object (no rectangle) that sits at that parent's centre, as the UI
// root's camera does: no "anchoredPosition" means anchored at 0, so a centred W x H root covers the
// screen.
TEST_F(ToolkitDocumentTest, DocumentRectanglesStartAnchoredAtZero) {
    constexpr int kWidth = 800;
    constexpr int kHeight = 600;
    Screen::SetResolution(kWidth, kHeight);
    struct Case {
        const char* what;
        const char* rootFields;
        const char* childFields;  // null: no child
        enum class Under { Nothing, Rect, Plain } under;
        // Given as left, bottom, width and height; the loop compares the bottom-left corner and
        // the top-right one, which is x + width and y + height.
        Rect expected;  // world corners of the root's rectangle, or of the child when there is one
    };
    constexpr const char* kCentredScreen = R"("sizeDelta": [800, 600])";
    // No pivot is given, so the default central one lies on the parent's corner (0, 0), and a 100
    // x 50 rectangle starts at (-50, -25).
    constexpr const char* kBottomLeft = R"("anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [100, 50])";
    const Case cases[] = {
        {"centred root", kCentredScreen, nullptr, Case::Under::Nothing, {0, 0, 800, 600}},
        {"centred, under a parent", kCentredScreen, nullptr, Case::Under::Rect, {0, 0, 800, 600}},
        // The pivot 30 right of and 40 below the screen's centre.
        {"authored position, root",
         R"("sizeDelta": [800, 600], "anchoredPosition": [30, -40])",
         nullptr,
         Case::Under::Nothing,
         {30, -40, 800, 600}},
        {"authored position, under a parent",
         R"("sizeDelta": [800, 600], "anchoredPosition": [30, -40])",
         nullptr,
         Case::Under::Rect,
         {30, -40, 800, 600}},
        // The child's centred pivot on the bottom-left corner of its parent, which covers the screen.
        {"bottom-left child, root", kCentredScreen, kBottomLeft, Case::Under::Nothing, {-50, -25, 100, 50}},
        {"bottom-left child, under a parent", kCentredScreen, kBottomLeft, Case::Under::Rect, {-50, -25, 100, 50}},
        {"centred, under a plain object", kCentredScreen, nullptr, Case::Under::Plain, {0, 0, 800, 600}},
        {"bottom-left child, under a plain object", kCentredScreen, kBottomLeft, Case::Under::Plain,
         {-50, -25, 100, 50}},
    };
    // Covers the screen: stretched over it, its pivot at the centre.
    GameObject& screen = Runtime::require().createGameObject("Screen");
    Ref<RectTransform> full = screen.AddComponent<RectTransform>();
    full->setAnchorMin({0, 0});
    full->setAnchorMax({1, 1});
    full->setSizeDelta({0, 0});
    full->setAnchoredPosition({0, 0});
    GameObject& plain = Runtime::require().createGameObject("Camera");
    // Its local position remains zero, which is the pivot of the full-screen parent and so the
    // screen's centre, (400, 300). An 800 x 600 rectangle centred there runs from (0, 0) to (800,
    // 600).
    plain.transform().SetParent(full.get(), false);
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a resource name of its own, so no case depends on a file, or a loaded
        // prefab, of another.
        const std::string name = "Rects" + std::to_string(index++);
        std::string text =
            std::string(
                R"({"kind": "prefab", "root": {"name": "Root", "transform": {"type": "RectTransform", "fields": {)") +
            c.rootFields + "}}";
        // The braces are closed in stages: the text above ends the root's fields and transform,
        // this part adds a complete child list, and the last "}}" closes the root and the
        // document.
        if (c.childFields)
            text +=
                std::string(
                    R"(, "children": [{"name": "Child", "transform": {"type": "RectTransform", "fields": {)") +
                c.childFields + "}}}]";
        text += "}}";
        const auto file = dataDir.path() / "resources" / (name + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        Ref<GameObject> prefab = Resources::Load<GameObject>(name);
        ASSERT_NE(prefab, nullptr);
        Transform* parent = c.under == Case::Under::Rect    ? static_cast<Transform*>(full.get())
                            : c.under == Case::Under::Plain ? &plain.transform()
                                                            : nullptr;
        // With false the authored local values count relative to the parent, instead of a world
        // position being kept.
        Ref<GameObject> made = parent ? Object::Instantiate(prefab, parent, false) : Object::Instantiate(prefab);
        ASSERT_NE(made, nullptr);
        // When the case has a child, the child is what expected describes, and the root only
        // serves as its parent.
        Transform& measured = c.childFields ? made->transform().GetChild(0) : made->transform();
        auto* rect = dynamic_cast<RectTransform*>(&measured);
        ASSERT_NE(rect, nullptr);
        const auto corners = rect->GetWorldCorners();
        EXPECT_FLOAT_EQ(corners[0].x, c.expected.x);
        EXPECT_FLOAT_EQ(corners[0].y, c.expected.y);
        EXPECT_FLOAT_EQ(corners[2].x, c.expected.x + c.expected.width);
        EXPECT_FLOAT_EQ(corners[2].y, c.expected.y + c.expected.height);
        // Removed at once, so that the instances do not pile up under the shared parents from case
        // to case.
        Object::DestroyImmediate(made.get());
    }
    // The resolution is static state, so the default size is put back for whatever runs next.
    Screen::SetResolution(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// Each component entry applies its own fields, and one without fields, such as Animation, is still
// added. The box collider is disabled by its document, yet GetComponent has to find it.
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
    // The document gives the rectangle as x, y, width, height, so the third number is the width.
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

// A pivot takes two numbers and the document gives three. The whole load fails instead of dropping
// the extra number, and the log must name both the field and the expected form.
TEST_F(ToolkitDocumentTest, AVectorOfTheWrongSizeIsRefusedByName) {
    // The capture has to exist before place() runs, because the message is logged during the load.
    LogCapture log;
    Ref<GameObject> made = place(R"({"kind": "prefab", "root": {"name": "Bad",
        "transform": {"type": "RectTransform", "fields": {"pivot": [0.5, 0.5, 0.5]}}}})");
    EXPECT_EQ(made, nullptr);
    EXPECT_TRUE(log.contains("pivot"));
    EXPECT_TRUE(log.contains("[x, y]"));
}

// A label's words and size come from its document, as the screens' static captions do.
TEST_F(ToolkitDocumentTest, TextLabelsTakeTheirWordsAndSizeFromTheDocument) {
    LogCapture log;
    Ref<GameObject> made = place(R"({"kind": "prefab", "root": {"name": "Label",
        "transform": {"type": "RectTransform", "fields": {"sizeDelta": [200, 40]}},
        "components": [{"type": "Text", "fields": {"raycastTarget": false, "text": "Home", "fontSize": 20}}]}})");
    ASSERT_NE(made, nullptr);
    Ref<Text> label = made->GetComponent<Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Home");
    EXPECT_EQ(label->fontSize(), 20);
    EXPECT_FALSE(label->raycastTarget());
    // A field name the type does not know would show up in the log, so this checks that the names
    // used in the document were all recognised.
    EXPECT_FALSE(log.contains("unknown field"));
}

}  // namespace
}  // namespace platform::testing
