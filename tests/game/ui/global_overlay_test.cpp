// The global overlay: the instance set at Awake, the persisted overlay setting, the attached panel and
// its UI camera, and the content root; and the random service's accessor beside it.
#include "game/ui/global_overlay.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/framework/random_source.h"
#include "game/framework/service_locator.h"
#include "game/ui/canvas_camera_binding.h"
#include "game/ui/ui_names.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Builds a global overlay with its parts and checks how it treats them. Overlay() assembles the
// component on an inactive object and wakes it last; the parts are kept in the fixture so that
// tests can watch them from outside. The tests then cover the shared instance, the stored setting,
// the bound panel with its camera, and the content root. Destruction that is deferred shows only
// after a tick, so several tests look both before and after one.
class GlobalOverlayTest : public platform::testing::RuntimeTest {
protected:
    // The last test registers a random service; clearing the locator keeps it from reaching a
    // later test.
    ~GlobalOverlayTest() override { ServiceLocator::Clear(); }

    // An overlay as the scene sets it up: fields set before it wakes.
    Ref<GlobalOverlay> Overlay() {
        const Ref<GameObject> object = GameObject::Create("Overlay");
        // Adding a component to an active object would wake it at once, before the fields below
        // are filled in.
        object->SetActive(false);
        const Ref<GlobalOverlay> overlay = object->AddComponent<GlobalOverlay>();
        const Ref<GameObject> root = GameObject::Create("OverlayRoot");
        rootRect = root->AddComponent<platform::RectTransform>();
        root->AddComponent<platform::CanvasGroup>();
        overlay->rootComponent = rootRect;
        overlayObject = GameObject::Create("OverlayObject");
        overlay->overlayObject = overlayObject;
        content = GameObject::Create("Content");
        overlay->contentRoot = &content->transform();
        // Awake runs here, with the root, overlay object and content root in place.
        object->SetActive(true);
        return overlay;
    }
    Ref<GameObject> Panel(const char* name) {
        const Ref<GameObject> panel = GameObject::Create(name);
        panel->AddComponent<platform::RectTransform>();
        return panel;
    }

    Ref<platform::RectTransform> rootRect;
    Ref<GameObject> overlayObject;
    Ref<GameObject> content;
};

TEST_F(GlobalOverlayTest, TheInstanceIsTheOverlayThatWokeLastAndTestsAbsentOnceGone) {
    EXPECT_FALSE(GlobalOverlay::get_Instance());
    const Ref<GlobalOverlay> overlay = Overlay();
    EXPECT_EQ(GlobalOverlay::get_Instance(), overlay);
    EXPECT_EQ(overlay->get_RootRect(), rootRect);
    EXPECT_TRUE(overlay->get_RootExtra());
    platform::Object::Destroy(overlay->gameObject());
    // Destroy takes effect as the frame ends, so the instance is checked after a tick.
    tick();
    EXPECT_FALSE(GlobalOverlay::get_Instance());
}

TEST_F(GlobalOverlayTest, TheOverlayObjectFollowsTheSettingAcrossARestart) {
    Overlay();
    EXPECT_FALSE(overlayObject->activeSelf()) << "off by default";
    GlobalOverlay::get_Instance()->SetOverlayEnabled(true);
    EXPECT_TRUE(overlayObject->activeSelf());
    // The restart discards the scene but not the stored setting. The overlay built next, with a
    // new overlayObject, switches that object on as it wakes.
    restart();
    Overlay();
    EXPECT_TRUE(overlayObject->activeSelf());
    GlobalOverlay::get_Instance()->SetOverlayEnabled(false);
    EXPECT_FALSE(overlayObject->activeSelf());
}

TEST_F(GlobalOverlayTest, TheBoundPanelShowsAndHidesAndRendersWithTheUiCamera) {
    // The UI root and camera exist under their expected names before the view stack manager is
    // first asked for, and the manager gets two frames before the overlay is built.
    GameObject::Create(UiNames::kUiRootName);
    const Ref<platform::Camera> uiCamera =
        GameObject::Create(UiNames::kCameraObjectName)->AddComponent<platform::Camera>();
    ViewStackManager::Instance();
    tick(2);
    const Ref<GlobalOverlay> overlay = Overlay();
    overlay->SetPanelVisible(false);  // nothing bound: nothing happens
    const Ref<GameObject> panel = Panel("Panel");
    const Ref<platform::Canvas> canvas = panel->AddComponent<platform::Canvas>();
    panel->AddComponent<CanvasCameraBinding>();
    overlay->BindPanel(panel);
    EXPECT_EQ(canvas->worldCamera(), uiCamera.get());
    overlay->SetPanelVisible(false);
    EXPECT_FALSE(panel->activeSelf());
    // Hiding acts on the bound panel; the overlay's own object stays active.
    EXPECT_TRUE(overlay->gameObject().activeSelf());
    // A missing or destroyed source leaves the panel bound.
    const Ref<GameObject> gone = Panel("Gone");
    // Destroyed at once, not at the end of the frame, so BindPanel really receives a dead
    // reference.
    platform::Object::DestroyImmediate(gone);
    overlay->BindPanel(gone);
    overlay->BindPanel(nullptr);
    // The panel was hidden before the two failed binds. That it shows again proves it is still the
    // bound one.
    overlay->SetPanelVisible(true);
    EXPECT_TRUE(panel->activeSelf());
    // A panel without a binding stays bound, with no camera.
    const Ref<GameObject> plain = Panel("Plain");
    overlay->BindPanel(plain);
    EXPECT_EQ(overlay->get_Panel()->gameObject().name(), "Plain");
}

TEST_F(GlobalOverlayTest, TheContentRootEmptiesAtTheEndOfTheFrame) {
    const Ref<GlobalOverlay> overlay = Overlay();
    overlay->ClearContentRoot();  // empty: nothing
    const Ref<GameObject> child = GameObject::Create("Generated");
    child->transform().setLocalPosition({3.0f, 0.0f, 0.0f});
    overlay->AttachToContentRoot(child->transform());
    EXPECT_EQ(child->transform().parent(), &content->transform());
    // Attaching keeps the child's local position of 3 instead of resetting it.
    EXPECT_EQ(child->transform().localPosition().x, 3.0f);
    overlay->ClearContentRoot();
    // Clearing only schedules the destruction: the child is still alive here and gone after the
    // tick, when the root's child count is 0 as well.
    EXPECT_TRUE(child);
    tick();
    EXPECT_FALSE(child);
    EXPECT_EQ(content->transform().childCount(), 0);
}

TEST_F(GlobalOverlayTest, TheRandomServiceIsTheRegisteredOneEveryTime) {
    // Asking for the service before one is registered throws, so this check has to come before
    // Register.
    EXPECT_THROW(RandomSource::get_Instance(), std::runtime_error);
    const auto random = ServiceLocator::Register(std::make_shared<RandomSource>(3));
    EXPECT_EQ(&RandomSource::get_Instance(), random.get());
    EXPECT_EQ(&RandomSource::get_Instance(), &RandomSource::get_Instance());
}

}  // namespace
