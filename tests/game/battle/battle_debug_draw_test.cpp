/*
 * Draws debug shapes and debug text in a small runtime and reads back what was placed or recorded.
 * Shape calls go to the BattleDebugDraw singleton that SetUp creates from four prefabs, and the
 * tests inspect the resulting objects through Placed(). Text is drawn by a request handed to
 * ImmediateGui, so a tick has to run before the recorded commands can be read. Some tests add a
 * tagged main camera and others leave it out, because coordinates are handled differently without
 * one.
 */
#include "game/battle/battle_debug_draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "game/battle/battle_debug_text.h"
#include "platform/core/runtime.h"
#include "platform/core/screen.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/renderer.h"
#include "platform/ui/immediate_gui.h"

namespace {

using namespace platform;

class BattleDebugDrawTest : public testing::Test {
protected:
    void SetUp() override {
        runtime_.emplace();
        Screen::SetResolution(1920, 1080);
        BattleDebugDraw::Create(PrimitivePrefab::Line(), PrimitivePrefab::Primitive(PrimitiveType::Sphere),
                                PrimitivePrefab::Primitive(PrimitiveType::Cylinder),
                                PrimitivePrefab::Primitive(PrimitiveType::Cube));
    }
    // The singletons and the GUI state outlive a test object, so they are cleared here, while the
    // runtime still exists. The runtime goes last. BattleDebugText::Release() also runs after
    // tests that never created the text.
    void TearDown() override {
        BattleDebugDraw::Release();
        BattleDebugText::Release();
        ImmediateGui::Reset();
        runtime_.reset();
    }
    static BattleDebugDraw& draw() { return *BattleDebugDraw::get_Instance(); }

    // Optional so that SetUp and TearDown decide when the runtime starts and ends, giving each
    // test a new one.
    std::optional<Runtime> runtime_;
};

TEST_F(BattleDebugDrawTest, ColoursUnpackRedLowAlphaHigh) {
    // From the lowest byte up the value holds red 00, green 00, blue FF and alpha 80, so alpha is
    // 128/255. The cast is needed because the literal does not fit a signed 32-bit integer.
    const Color color = BattleDebugDraw::UnpackColor(static_cast<int32_t>(0x80FF0000u));
    EXPECT_EQ(color, Color(0.0f, 0.0f, 1.0f, 128.0f / 255.0f));
}

TEST_F(BattleDebugDrawTest, ACircleIsALineOfSeventeenPointsThroughTheMainCamera) {
    Ref<GameObject> cameraObject = GameObject::Create("camera");
    cameraObject->setTag(Camera::kMainCameraTag);
    Ref<Camera> camera = cameraObject->AddComponent<Camera>();
    draw().DrawCircle(0x7F00FF00, 960.0f, 540.0f, 100.0f);
    ASSERT_EQ(draw().Placed().size(), 1u);
    const Ref<LineRenderer> line = draw().Placed()[0]->GetComponent<LineRenderer>();
    // Sixteen steps of 22.5° need seventeen points: point 4 lies at 90° and point 16 is back at
    // the first.
    ASSERT_EQ(line->positionCount(), 17);
    const Vector3 first = line->GetPosition(0);
    const Vector3 last = line->GetPosition(16);
    EXPECT_FLOAT_EQ(first.x, last.x) << "closed";
    EXPECT_FLOAT_EQ(first.z, 1.0f) << "at depth 1";
    const Vector3 screenFirst = camera->WorldToScreenPoint(first);
    // The circle is given in screen pixels, so projecting its points back must return them: 960 +
    // 100 = 1060 to the right of the centre, and 540 + 100 = 640 for the point at 90°.
    EXPECT_NEAR(screenFirst.x, 1060.0f, 1e-2f);
    EXPECT_NEAR(camera->WorldToScreenPoint(line->GetPosition(4)).y, 640.0f, 1e-2f) << "90 degrees";
    EXPECT_EQ(line->startColor(), BattleDebugDraw::UnpackColor(0x7F00FF00));
}

TEST_F(BattleDebugDrawTest, ShapesTakeSceneCoordinatesScaleAndColour) {
    draw().DrawSphere(0xFF0000FF, 1.0f, 2.0f, 3.0f, 0.5f, 1.0f, 1.5f);
    draw().DrawCylinder(0xFF0000FF, 0.0f, 0.0f, 0.0f, 1.0f, 4.0f, 2.0f);
    BattleDebugDraw::Box box;
    box.X = 2.0f;
    box.RotationY = 0.5f;
    box.RotationW = 0.5f;
    box.HalfX = box.HalfY = box.HalfZ = 1.0f;
    draw().DrawBox(box, 0xFF0000FF);
    draw().DrawLine(0xFF0000FF, 1, 0, 0, 2, 0, 0);
    ASSERT_EQ(draw().Placed().size(), 4u);
    const Transform& sphere = draw().Placed()[0]->transform();
    // Scene x is negated on the way in: the sphere goes from 1 to -1, and the box and the line's
    // end from 2 to -2. The sphere's scale is twice the size passed, 1.5 giving 3.0.
    EXPECT_EQ(sphere.position().x, -1.0f);
    EXPECT_EQ(sphere.localScale().z, 3.0f);
    EXPECT_EQ(draw().Placed()[1]->transform().localScale().y, 2.0f);
    EXPECT_EQ(draw().Placed()[2]->transform().position().x, -2.0f);
    EXPECT_EQ(draw().Placed()[3]->GetComponent<LineRenderer>()->GetPosition(1).x, -2.0f);
    const Ref<Material> material = draw().Placed()[0]->GetComponent<MeshRenderer>()->material();
    EXPECT_EQ(material->color(), Color(1.0f, 0.0f, 0.0f, 1.0f));

    draw().Clear();
    // The destroyed objects are gone once a frame has passed. The material reference held above
    // then tests false, which shows that clearing leaves no materials behind.
    runtime_->tick(0.02f);
    EXPECT_TRUE(draw().Placed().empty());
    EXPECT_FALSE(material) << "materials go with the objects";
}

TEST_F(BattleDebugDrawTest, ALinePrefabWithoutALineRendererPlacesNothing) {
    // SetUp has already made an instance with a working line prefab, so it must be released before
    // one with empty prefabs can take its place.
    BattleDebugDraw::Release();
    BattleDebugDraw::Create(PrimitivePrefab::Empty("no line"), PrimitivePrefab::Empty("a"),
                            PrimitivePrefab::Empty("b"), PrimitivePrefab::Empty("c"));
    draw().DrawRect(0, {0, 0, 10, 10});
    EXPECT_TRUE(draw().Placed().empty());
}

TEST_F(BattleDebugDrawTest, ARectWithoutACameraIsUsedAsItIs) {
    draw().DrawRect(0, {10, 20, 30, 40});
    const Ref<LineRenderer> line = draw().Placed().at(0)->GetComponent<LineRenderer>();
    ASSERT_EQ(line->positionCount(), 5);
    // With no camera there is no projection, so the points are plain sums of the rectangle's
    // numbers: 20 + 40 = 60 for y and 10 + 30 = 40 for x. Five points allow four corners and a
    // return to the first.
    EXPECT_EQ(line->GetPosition(1).y, 60.0f);
    EXPECT_EQ(line->GetPosition(2).x, 40.0f);
}

TEST_F(BattleDebugDrawTest, ATimedLineOfZeroSecondsIsNeverDrawnAndGoneAfterTheNextDraw) {
    BattleDebugText& text = BattleDebugText::Create();
    // Added first, so if it were drawn it would take the first label and raise the label count.
    text.AddLine({1, 1, 1, 1}, "gone", 0.0f);
    text.AddLine({1, 0, 0, 1}, "shown", 5.0f);
    Ref<GameObject> cameraObject = GameObject::Create("camera");
    cameraObject->setTag(Camera::kMainCameraTag);
    cameraObject->AddComponent<Camera>();
    ImmediateGui::Request([&] { text.Draw(); });
    runtime_->tick(0.02f);
    const auto labels = ImmediateGui::LastPass(GuiCommand::Kind::Label);
    ASSERT_EQ(labels.size(), 2u) << "the shown line twice: shadow, then colour";
    EXPECT_EQ(labels[0].text, "shown");
    EXPECT_EQ(labels[0].color, Color(0, 0, 0, 1));
    EXPECT_EQ(labels[1].color, Color(1, 0, 0, 1));
    EXPECT_EQ(labels[1].rect.y, 32.0f) << "below the camera's viewport bottom";
    EXPECT_EQ(labels[1].fontSize, 20);
    EXPECT_EQ(text.TimedLineCount(), 1u);
}

TEST_F(BattleDebugDrawTest, WithoutAMainCameraTheTextAreaStartsBelowTheScreen) {
    BattleDebugText& text = BattleDebugText::Create();
    text.AddLineAt({1, 1, 1, 1}, "here", 5.0f, 6.0f);
    ImmediateGui::Request([&] { text.Draw(); });
    runtime_->tick(0.02f);
    const auto groups = ImmediateGui::LastPass(GuiCommand::Kind::BeginGroup);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].rect.y, 1080.0f + 32.0f);
    const auto labels = ImmediateGui::LastPass(GuiCommand::Kind::Label);
    ASSERT_EQ(labels.size(), 2u);
    // The recorded label position includes the group's offset. The line's own y of 6 would be far
    // below 1080, whereas inside a group starting at 1112 it falls past the screen's end.
    EXPECT_GT(labels[1].rect.y, 1080.0f) << "nothing shows";
}

}  // namespace
