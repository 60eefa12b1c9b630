// The tree list sample's forest and the orbit camera's angles and pointer rules.
#include <gtest/gtest.h>

#include <vector>

#include "game/boot/dev/tree_list_sample.h"
#include "game/debug/camera/orbit_camera_control.h"
#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/render/rigidbody.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::InputInjection;
using platform::Ref;

// The orbit camera and the tree list sample are checked here, with nothing in common but the
// runtime fixture's frame loop. The tree test adds the sample, ticks once and reads the nodes it
// built. The clamp test calls a static function and needs no runtime. The camera tests inject
// pointer events, tick so that the control sees them, then read its angles, its position and the
// cursor.
class DevSamplesTest : public platform::testing::RuntimeTest {};

TEST_F(DevSamplesTest, TheTreeKeepsCreationOrderWithTheDepthsOfItsForest) {
    const Ref<TreeListSample> sample = GameObject::Create("Tree")->AddComponent<TreeListSample>();
    tick();
    const auto& nodes = sample->get_Nodes();
    ASSERT_EQ(nodes.size(), 9u);
    std::vector<int> depths;
    for (const auto& node : nodes) depths.push_back(node->get_Depth());
    // Nodes are lettered a to i by index, so 2 is c, 4 is e and 5 is f. The list runs level by
    // level, three nodes to each depth.
    EXPECT_EQ(depths, (std::vector<int>{0, 0, 0, 1, 1, 1, 2, 2, 2}));
    const TreeListNode& c = *nodes[2];
    ASSERT_EQ(c.get_Children().size(), 1u);
    EXPECT_EQ(c.get_Children()[0], nodes[5].get()) << "f is c's child";
    EXPECT_TRUE(nodes[5]->get_Children().empty()) << "f has none";
    EXPECT_EQ(nodes[4]->get_Children().size(), 2u) << "e has h and i";
    EXPECT_EQ(nodes[4]->NodeLevel(), 1);
}

TEST(OrbitCameraClampTest, AnglesComeIntoRangeOnceThenClamp) {
    struct Case {
        float angle, min, max, result;
    };
    // One turn at most is added or taken off before the clamp: -370 + 360 = -10. The last case
    // shows the limit of that, since -720 + 360 = -360 lies within -400..400 and is kept instead
    // of becoming 0.
    const Case cases[] = {{-370, -20, 80, -10}, {370, -20, 80, 10}, {100, -20, 80, 80},
                          {-30, -20, 80, -20},  {45, -20, 80, 45},  {-720, -400, 400, -360}};
    for (const Case& c : cases)
        EXPECT_EQ(OrbitCameraControl::ClampAngle(c.angle, c.min, c.max), c.result) << c.angle;
}

class OrbitCameraTest : public platform::testing::RuntimeTest {
protected:
    OrbitCameraTest() {
        platform::Input::Reset();
        platform::Cursor::setVisible(true);
        // The pointer is parked where most drags begin, so the press that starts them brings no
        // movement of its own.
        InputInjection::MouseMove(600, 300);
        tick();
        camera = GameObject::Create("Camera")->AddComponent<OrbitCameraControl>();
        camera->target = &GameObject::Create("Target")->transform();
        tick();
    }
    ~OrbitCameraTest() override { platform::Input::Reset(); }
    // Button 1 stays down on return, so a test that needs the release must send MouseUp itself.
    // Each position is counted from the start point: (600, 300) with steps of (10, -40) over 30
    // frames ends at (900, -900).
    void Drag(float fromX, float fromY, float dx, float dy, int frames) {
        InputInjection::MouseDown(fromX, fromY, 1);
        tick();
        for (int i = 1; i <= frames; ++i) {
            InputInjection::MouseMove(fromX + dx * i, fromY + dy * i);
            tick();
        }
    }
    Ref<OrbitCameraControl> camera;
};

TEST_F(OrbitCameraTest, ADragOrbitsAndTheVerticalAngleStaysWithinItsLimits) {
    Drag(600, 300, 10, -40, 30);
    EXPECT_FALSE(platform::Cursor::visible());
    // Exact comparison holds because the clamp returns the limit itself.
    EXPECT_EQ(camera->y, 80.0f) << "dragged far down, held at the upper limit";
    EXPECT_NE(camera->x, 0.0f);
    const float distance = (camera->transform().position() - camera->target->position()).magnitude();
    EXPECT_NEAR(distance, 10.0f, 1e-3f);
    InputInjection::MouseUp(900, 0, 1);
    tick();
    EXPECT_TRUE(platform::Cursor::visible()) << "released: the cursor shows";
    Drag(600, 300, 0, 60, 30);
    EXPECT_EQ(camera->y, -20.0f);
}

TEST_F(OrbitCameraTest, ADragInTheTopLeftCornerMovesNothingAndLeavesTheCursor) {
    // Screen y grows upwards, so h - 100 lies 100 pixels below the top edge.
    const float h = static_cast<float>(platform::Screen::height());
    Drag(100, h - 100, 1, 1, 5);
    EXPECT_EQ(camera->x, 0.0f);
    EXPECT_EQ(camera->y, 0.0f);
    EXPECT_TRUE(platform::Cursor::visible());
}

TEST_F(OrbitCameraTest, AtStartARigidbodyOnTheCameraHasItsRotationFrozen) {
    const Ref<GameObject> object = GameObject::Create("BodyCamera");
    // Kept inactive while both components are added, so the control's start waits for SetActive
    // and the tick. That lets the test see the body before and after.
    object->SetActive(false);
    const Ref<platform::Rigidbody> body = object->AddComponent<platform::Rigidbody>();
    object->AddComponent<OrbitCameraControl>();
    EXPECT_FALSE(body->freezeRotation());
    object->SetActive(true);
    tick();
    EXPECT_TRUE(body->freezeRotation());
}

TEST_F(OrbitCameraTest, WithoutATargetTheCursorShowsEveryFrame) {
    camera->target = nullptr;
    Drag(600, 300, 5, 5, 3);
    EXPECT_TRUE(platform::Cursor::visible());
    EXPECT_EQ(camera->x, 0.0f);
}

}  // namespace
