// The world-point follower on overlay and camera canvases, and the localized label.
#include "game/ui/world_point_follower.h"

#include <gtest/gtest.h>

#include "game/framework/localization.h"
#include "game/ui/localized_label.h"
#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/text.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Positions pass through the parents' transforms: equal up to rounding.
void ExpectNear(const platform::Vector3& actual, const platform::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// Gives each test a main camera at z = -10 and an 800 by 600 screen, so the same world point
// projects to the same pixels in every run. The tests place targets at z = 0, in front of this
// camera, and at z = -20, behind it.
class FollowerTest : public platform::testing::RuntimeTest {
protected:
    FollowerTest() {
        platform::Screen::SetResolution(800, 600);
        const Ref<GameObject> eye = GameObject::Create("Main");
        // No test hands this camera to the follower, yet the expected positions come from its
        // projection; the tag is what marks it as the main one.
        eye->setTag(platform::Camera::kMainCameraTag);
        camera = eye->AddComponent<platform::Camera>();
        eye->transform().setPosition({0.0f, 0.0f, -10.0f});
    }
    // A follower under a panel under a root canvas.
    Ref<WorldPointFollower> Follower(platform::Canvas::RenderMode mode, platform::Camera* canvasCamera) {
        const Ref<GameObject> root = GameObject::Create("Canvas");
        root->AddComponent<platform::RectTransform>();
        const Ref<platform::Canvas> canvas = root->AddComponent<platform::Canvas>();
        canvas->setRenderMode(mode);
        canvas->setWorldCamera(canvasCamera);
        panel = GameObject::Create("Panel");
        panel->AddComponent<platform::RectTransform>();
        panel->transform().SetParent(&root->transform(), false);
        const Ref<GameObject> number = GameObject::Create("Number");
        number->AddComponent<platform::RectTransform>();
        number->transform().SetParent(&panel->transform(), false);
        const Ref<WorldPointFollower> follower = number->AddComponent<WorldPointFollower>();
        // Runs only after both SetParent calls and the canvas setup, so the hierarchy above the
        // follower is complete when it looks up its references.
        follower->FindReferences();
        return follower;
    }

    Ref<platform::Camera> camera;
    Ref<GameObject> panel;
};

TEST_F(FollowerTest, OnAnOverlayCanvasSitsAtTheProjectedPoint) {
    const Ref<WorldPointFollower> follower = Follower(platform::Canvas::RenderMode::ScreenSpaceOverlay, nullptr);
    follower->WorldPosition = {1.0f, 2.0f, 0.0f};
    follower->UpdatePosition();
    const platform::Vector3 screen = camera->WorldToScreenPoint({1.0f, 2.0f, 0.0f});
    // On an overlay canvas the projected screen point is compared directly with the world
    // position, with no conversion through a canvas camera.
    ExpectNear(follower->transform().position(), screen);
    // Behind the camera it is placed all the same.
    follower->WorldPosition = {1.0f, 2.0f, -20.0f};
    follower->UpdatePosition();
    ExpectNear(follower->transform().position(), camera->WorldToScreenPoint({1.0f, 2.0f, -20.0f}));
}

TEST_F(FollowerTest, OnACameraCanvasTakesThePointInItsParentsSpace) {
    // Left without the main tag, because the two cameras have different jobs: the fixture's camera
    // turns the world point into a screen point, and this one turns that screen point into canvas
    // space.
    const Ref<platform::Camera> uiCamera = GameObject::Create("UiCamera")->AddComponent<platform::Camera>();
    uiCamera->transform().setPosition({0.0f, 0.0f, -100.0f});
    const Ref<WorldPointFollower> follower =
        Follower(platform::Canvas::RenderMode::ScreenSpaceCamera, uiCamera.get());
    follower->WorldPosition = {1.0f, 2.0f, 0.0f};
    follower->UpdatePosition();
    const platform::Vector3 screen = camera->WorldToScreenPoint({1.0f, 2.0f, 0.0f});
    // The rectangle is the panel's, the follower's direct parent, so the result can be compared
    // with localPosition.
    const auto expected = platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        dynamic_cast<platform::RectTransform&>(panel->transform()), {screen.x, screen.y}, uiCamera.get());
    // The conversion can yield no point, and the next line dereferences it, so the test has to
    // stop here on failure.
    ASSERT_TRUE(expected);
    ExpectNear(follower->transform().localPosition(), {expected->x, expected->y, 0.0f});
}

TEST_F(FollowerTest, ALabelWithoutKeyOrTablesStaysUnchanged) {
    // The tables are static state shared across tests; clearing them makes the first lookup run
    // with none loaded.
    Localization::Reset();
    const Ref<GameObject> object = GameObject::Create("Label");
    const Ref<platform::Text> text = object->AddComponent<platform::Text>();
    text->setText("before");
    const Ref<LocalizedLabel> label = object->AddComponent<LocalizedLabel>();
    label->SetLocalizedText("round_start");
    EXPECT_EQ(text->text(), "before");
    ASSERT_TRUE(Localization::LoadCsv("KEY,English\nround_start,Round 1\n"));
    // Now a table is loaded but the key is absent, which must leave the text alone too. Only the
    // last call has both and replaces it.
    label->SetLocalizedText(std::nullopt);
    EXPECT_EQ(text->text(), "before");
    label->SetLocalizedText("round_start");
    EXPECT_EQ(text->text(), "Round 1");
    // Keeps this table from reaching tests that run later in the same process.
    Localization::Reset();
}

}  // namespace
