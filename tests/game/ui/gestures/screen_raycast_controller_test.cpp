// Gestures relayed with the scene object under them.
#include "game/ui/gestures/screen_raycast_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/box_collider.h"
#include "platform/render/camera.h"
#include "tests/game/ui/gestures/gesture_fixture.h"

namespace gesture_testing {
namespace {

// Checks that recognised gestures arrive together with the scene object under them. The fixture
// restarts the runtime with a named blocker layer, adds a main camera and builds the controller,
// whose events hand listeners the recogniser and an object pointer that is null when nothing is
// hit. The tests place box colliders in front of the camera, inject fingers in screen pixels and
// compare the names or points that were relayed.
constexpr int kBlockerLayer = 8;

class RaycastTest : public GestureTest {
protected:
    RaycastTest() {
        // Layer names are part of the runtime's options, so the blocker layer is set on a copy and
        // applied by a restart.
        platform::RuntimeOptions chosen = options();
        chosen.layerNames[kBlockerLayer] = "TouchBlocker";
        restart(std::move(chosen));
        // Fetched again because the base fixture took its pointer before the restart.
        input = GestureInput::Instance();
        auto camera = platform::GameObject::Create("Main Camera");
        camera->setTag(platform::Camera::kMainCameraTag);
        camera->AddComponent<platform::Camera>();
        controller = std::make_unique<ScreenRaycastController>();
        controller->OnTap.Add(
            [this](GestureRecognizer&, platform::GameObject* o) { taps.push_back(name(o)); });
    }
    // A 2 x 2 box straight ahead of the camera, centred on the screen's middle at this depth.
    platform::GameObject& box(const std::string& name, float z, int layer = 0, float x = 0.0f) {
        auto object = platform::GameObject::Create(name);
        object->setLayer(layer);
        object->transform().setPosition({x, 0, z});
        object->AddComponent<platform::BoxCollider>()->setSize({2, 2, 0.2f});
        return *object;
    }
    // A null object becomes "none", so a tap that hits nothing still leaves an entry to compare.
    static std::string name(const platform::GameObject* o) { return o ? o->name() : "none"; }
    void tapAt(float x, float y) {
        // Down and up go into separate frames so that the touch is seen to begin and then to end.
        // The last frame is idle and keeps successive taps apart.
        down(0, x, y);
        frame();
        up(0);
        frame();
        frame();
    }

    std::unique_ptr<ScreenRaycastController> controller;
    std::vector<std::string> taps;
};

TEST_F(RaycastTest, TapsReportTheObjectUnderThemSkippingExcludedAndBlockedPoints) {
    tapAt(640, 360);
    box("Back", 10);
    tapAt(640, 360);
    box("Glass", 5, 2);  // layer 2 is excluded
    tapAt(640, 360);
    box("Blocker", 3, kBlockerLayer);
    tapAt(640, 360);
    // Each box is nearer than the one before, at depths 10, 5 and 3. The second Back shows that
    // the ray passes through Glass; the final "none" shows that Blocker hides Back instead of
    // being reported itself.
    EXPECT_EQ(taps, (std::vector<std::string>{"none", "Back", "Back", "none"}));
}

TEST_F(RaycastTest, APanCompletesOverTheObjectUnderItsLastLocation) {
    box("Start", 10);
    box("End", 10, 0, 6);
    std::vector<std::string> completed;
    controller->OnPanCompleted.Add(
        [&](GestureRecognizer&, platform::GameObject* o) { completed.push_back(name(o)); });
    // Projecting the box's centre gives the pixel to drag to without assuming a field of view. The
    // boxes span x from -1 to 1 and from 5 to 7, so they do not overlap.
    const platform::Vector3 end = platform::Camera::main()->WorldToScreenPoint({6, 0, 10});
    down(0, 640, 360);
    frame();
    for (int i = 1; i <= 5; ++i) {
        move(0, 640 + (end.x - 640) * static_cast<float>(i) / 5.0f, 360);
        frame();
    }
    up(0);
    frame();
    EXPECT_EQ(completed, (std::vector<std::string>{"End"}));
}

TEST_F(RaycastTest, RegisteringTwiceKeepsOneOfEach) {
    controller->RegisterRecognizers();
    controller->RegisterRecognizers();
    // The tap test works without calling RegisterRecognizers, so construction has already
    // registered the set; two more calls still leave six entries.
    EXPECT_EQ(input->Recognizers().size(), 6u);
}

TEST_F(RaycastTest, APinchWhoseFingersLiftTogetherCastsThroughTheOrigin) {
    box("Corner", 10);
    std::vector<platform::Vector2> points;
    controller->OnPinchCompleted.Add(
        [&](GestureRecognizer& r, platform::GameObject*) { points.push_back(r.TouchLocation()); });
    down(0, 600, 360);
    down(1, 680, 360);
    frame();
    // Finger 0 moves away from finger 1 in two steps, widening the gap from 80 pixels to 100 and
    // then 120, which makes a pinch that can complete.
    move(0, 580, 360);
    frame();
    move(0, 560, 360);
    frame();
    up(0);
    up(1);
    frame();
    ASSERT_EQ(points.size(), 1u);
    // With both fingers lifted in the same frame no touch is left to give a location, and
    // TouchLocation() reads as the origin.
    EXPECT_EQ(points[0], platform::Vector2(0, 0));
}

TEST_F(RaycastTest, ShortAndNormalLongPressAndRebuild) {
    controller->UseShortLongPress();
    EXPECT_FLOAT_EQ(controller->LongPress->MinDuration, 0.15f);
    controller->UseNormalLongPress();
    EXPECT_FLOAT_EQ(controller->LongPress->MinDuration, 0.5f);
    auto oldPan = controller->Pan;
    controller->Rebuild();
    // After Rebuild the new recognisers are not in the input's list and the listeners are gone,
    // including the tap listener from the fixture. Code that rebuilds has to register and
    // subscribe again.
    EXPECT_TRUE(input->Recognizers().empty());
    EXPECT_NE(controller->Pan, oldPan);
    EXPECT_FLOAT_EQ(controller->Pan->MinPanDistanceCm, 0.5f);
    EXPECT_TRUE(controller->OnTap.empty());
}

}  // namespace
}  // namespace gesture_testing
