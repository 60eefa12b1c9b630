// The scene UI service's markers between a world camera and a viewer camera, and the marker target's
// clicks and fade.
#include "game/ui/scene_ui_service.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/service_locator.h"
#include "game/ui/world_marker_target.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/math/quaternion.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_driver.h"
#include "tests/platform/core/geometry_expect.h"
#include "tests/platform/core/runtime_fixture.h"
#include "tests/platform/ui/pointer_scene.h"

namespace {

using platform::Camera;
using platform::GameObject;
using platform::Quaternion;
using platform::Ref;
using platform::Vector3;
using platform::testing::ExpectNear;

// What a marker was asked.
struct MarkerLog {
    int refreshes = 0;
    int registered = 0;
    int clicks = 0;
    // Counts calls to SetTarget, whatever target they pass, so 0 means that the marker was not
    // touched at all.
    int targetsSet = 0;
    // One entry for each UpdatePosition call, in order, so the size tells how often the marker was
    // moved.
    std::vector<Vector3> points;
};

// A marker that is not a component: it lives on the test's stack, and its scene object is a
// separate GameObject. The object can therefore be destroyed while the marker can still be called
// and go on recording.
class PlainMarker : public IWorldMarker {
public:
    void Refresh() override { ++log.refreshes; }
    void UpdatePosition(Camera&, const Vector3& point) override { log.points.push_back(point); }
    Vector3 GetPlacementOffset(const Vector3&, const Vector3&) override { return correction; }
    void OnRegistered() override { ++log.registered; }
    void SetMarkerVisible(bool) override {}
    Ref<GameObject> get_MarkerObject() const override { return object; }
    Ref<WorldMarkerTarget> get_Target() const override { return target; }
    void SetTarget(const Ref<WorldMarkerTarget>& t) override {
        ++log.targetsSet;
        target = t;
    }
    void OnTargetClicked() override { ++log.clicks; }

    MarkerLog log;
    Ref<GameObject> object = GameObject::Create("PlainMarker");
    Ref<WorldMarkerTarget> target;
    Vector3 correction;
};

// A marker that is a component of its object, as the scene's markers are.
class MarkerComponent : public platform::Behaviour, public PlainMarker {
public:
    // Half a unit up, different from zero so that the spawn test can see it in the final position.
    static constexpr Vector3 kCorrection{0.0f, 0.5f, 0.0f};
    // Overrides the getter because the inherited object member is a separate GameObject; the
    // service has to be given the one this component sits on.
    Ref<GameObject> get_MarkerObject() const override { return Ref<GameObject>(&gameObject()); }
    Vector3 GetPlacementOffset(const Vector3&, const Vector3&) override { return kCorrection; }
};

// The world camera stays at its default pose, while the viewer stands at (50, 0, 0) and is turned
// away from it, so a point placed for the wrong camera is far off. The world camera's object must
// carry the service's name for it and exist before the tick, because Start looks it up then.
class SceneUiServiceTest : public platform::testing::RuntimeTest {
protected:
    SceneUiServiceTest() {
        ServiceLocator::Clear();
        const Ref<GameObject> worldObject = GameObject::Create(SceneUiService::kWorldCameraName);
        world = worldObject->AddComponent<Camera>();
        const Ref<GameObject> rig = GameObject::Create("ViewerRig");
        viewer = rig->AddComponent<Camera>();
        rig->transform().setPosition({50.0f, 0.0f, 0.0f});
        // A yaw of 90 degrees turns forward from +z to +x, so a depth of 10 from this camera is
        // the point x = 60.
        rig->transform().setRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
        service = GameObject::Create("SceneUi")->AddComponent<SceneUiService>();
        service->SetViewerRig(rig);
        ServiceLocator::Register<SceneUiService>(service);
        tick();  // Start: the world camera found by its name
        target = GameObject::Create("Target")->AddComponent<WorldMarkerTarget>();
    }
    ~SceneUiServiceTest() override { ServiceLocator::Clear(); }

    // A member initializer, so the size is in place before the constructor body creates the
    // cameras; viewport positions depend on the aspect ratio it gives.
    platform::testing::ScreenSize screen{800, 600};
    Ref<Camera> world;
    Ref<Camera> viewer;
    Ref<SceneUiService> service;
    Ref<WorldMarkerTarget> target;
};

TEST_F(SceneUiServiceTest, TheRigGivesTheViewerCameraAndTheWorldCameraIsFoundByName) {
    EXPECT_EQ(service->get_ViewerCamera(), viewer);
    EXPECT_EQ(service->get_WorldCamera(), world);
    EXPECT_EQ(SceneUiService::get_Instance(), service);
}

// The marker goes to the viewer point with the target's viewport position and depth; behind the world
// camera the point comes out mirrored behind the viewer camera, unclamped.
TEST_F(SceneUiServiceTest, AMarkerTakesTheViewerPointOfItsTargetsViewportPosition) {
    struct Row {
        const char* name;
        Vector3 target;
    };
    const Row rows[] = {{"in front", {1.0f, 0.5f, 10.0f}}, {"behind", {1.0f, 0.5f, -4.0f}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new marker for each row, so points[0] belongs to that row alone.
        PlainMarker marker;
        service->RegisterMarker(marker);
        // Moved before attaching, because AttachMarker places the marker at once: one point is
        // expected below without any tick.
        target->transform().setPosition(row.target);
        service->AttachMarker(marker, target);
        ASSERT_EQ(marker.log.points.size(), 1u);
        const Vector3 v = world->WorldToViewportPoint(row.target);
        // Compares all three components, so depth has to agree as well as the position on the
        // screen. For the target at z = 10 the marker lands at x = 60, and for z = -4 at x = 46.
        ExpectNear(viewer->WorldToViewportPoint(marker.log.points[0]), v, 1e-4f);
        // The viewer looks along +x: the depth is the distance along it, negative behind.
        EXPECT_NEAR(marker.log.points[0].x - 50.0f, row.target.z, 1e-3f);
        EXPECT_EQ(target->get_Marker(), &marker);
        // The service refers to the marker without owning it, so the marker must be taken out
        // before it goes out of scope at the end of the row.
        service->UnregisterMarker(marker);
    }
}

TEST_F(SceneUiServiceTest, OnlyTheTargetsLiveMarkersAreMoved) {
    PlainMarker mine;
    PlainMarker other;
    PlainMarker objectGone;
    for (PlainMarker* marker : {&mine, &other, &objectGone}) service->RegisterMarker(*marker);
    const Ref<WorldMarkerTarget> elsewhere =
        GameObject::Create("Elsewhere")->AddComponent<WorldMarkerTarget>();
    // The target is set on the marker directly and not through AttachMarker, so no point has been
    // recorded before UpdateMarkersFor runs.
    mine.SetTarget(target);
    objectGone.SetTarget(target);
    other.SetTarget(elsewhere);
    // Destroys only the scene object. The marker still names the target and is still registered,
    // so its missing object is the one thing that keeps it from being moved.
    platform::Object::DestroyImmediate(objectGone.object);
    service->UpdateMarkersFor(target);
    EXPECT_EQ(mine.log.points.size(), 1u);
    EXPECT_TRUE(other.log.points.empty());
    EXPECT_TRUE(objectGone.log.points.empty());
    // Without a camera or a target nothing moves.
    service->UpdateMarkersFor(nullptr);
    service->set_WorldCamera(nullptr);
    // The target is valid here and the world camera is the part that is absent; the count staying
    // at 1 shows that the call had no effect.
    service->UpdateMarkersFor(target);
    EXPECT_EQ(mine.log.points.size(), 1u);
}

TEST_F(SceneUiServiceTest, AttachingToAMissingTargetCallsAndStoresNothing) {
    PlainMarker marker;
    service->RegisterMarker(marker);
    platform::Object::DestroyImmediate(target);
    // The fixture's reference is still held but its component is destroyed, and the next call
    // passes a plain null; both must count as a missing target.
    service->AttachMarker(marker, target);
    service->AttachMarker(marker, nullptr);
    EXPECT_EQ(marker.log.targetsSet, 0);
    EXPECT_TRUE(marker.log.points.empty());
}

TEST_F(SceneUiServiceTest, EveryRegistrationIsRefreshedEachFrameAndUnregisterTakesOne) {
    PlainMarker twice;
    service->RegisterMarker(twice);
    service->RegisterMarker(twice);
    EXPECT_EQ(twice.log.registered, 2);
    tick();
    // One refresh for each registration gives 2 in the first frame. With one registration taken
    // out, the next frame adds 1, which makes 3.
    EXPECT_EQ(twice.log.refreshes, 2);
    service->UnregisterMarker(twice);
    tick();
    EXPECT_EQ(twice.log.refreshes, 3);
    EXPECT_EQ(service->markerCount(), 1u);
    EXPECT_TRUE(twice.object) << "unregistering leaves the object";
}

TEST_F(SceneUiServiceTest, RemovingAMarkerDestroysItsObjectAtTheEndOfTheFrame) {
    PlainMarker marker;
    service->RegisterMarker(marker);
    service->RemoveMarker(marker);
    EXPECT_EQ(service->markerCount(), 0u);
    // The list lets go of the marker at once, but the object's destruction waits for the end of
    // the frame, so it still exists until the tick.
    EXPECT_TRUE(marker.object);
    tick();
    EXPECT_FALSE(marker.object);
}

// A marker component destroyed with its object stays listed but is never called again; removing it
// still takes it out.
TEST_F(SceneUiServiceTest, ADestroyedMarkerComponentIsSkipped) {
    const Ref<MarkerComponent> marker = GameObject::Create("Marker")->AddComponent<MarkerComponent>();
    MarkerComponent* const raw = marker.get();
    service->RegisterMarker(*raw);
    service->AttachMarker(*raw, target);
    platform::Object::Destroy(marker->gameObject());
    tick();  // freed at the end of this frame
    // The first frame in which the service meets the entry with its component already gone. The
    // explicit update and the click below try the other two ways in which a marker gets called.
    tick();
    service->UpdateMarkersFor(target);
    target->OnClicked();
    EXPECT_EQ(service->markerCount(), 1u);
    service->RemoveMarker(*raw);
    EXPECT_EQ(service->markerCount(), 0u);
}

TEST_F(SceneUiServiceTest, ASpawnedMarkerStandsInFrontOfTheViewerCamera) {
    platform::TypeRegistry::instance().add<MarkerComponent>("SceneUiTestMarker").base<platform::Behaviour>();
    const Ref<GameObject> prefab = GameObject::Create("MarkerPrefab");
    prefab->AddComponent<MarkerComponent>();
    struct Row {
        Vector3 euler;
        Quaternion turn;
    };
    // The first row leaves the marker in line with the viewer. The second turns it by 30 degrees
    // about y on top of the viewer's 90, so it ends at a yaw of 120 in the world.
    const Row rows[] = {{{0.0f, 0.0f, 0.0f}, Quaternion::identity()},
                        {{0.0f, 30.0f, 0.0f}, Quaternion::AngleAxis(30.0f, {0.0f, 1.0f, 0.0f})}};
    for (const Row& row : rows) {
        IWorldMarker* const marker = service->SpawnInFrontOfViewer(prefab, row.euler);
        ASSERT_NE(marker, nullptr);
        const Ref<GameObject> copy = marker->get_MarkerObject();
        // As a child of the viewer camera, the copy moves and turns along with it.
        EXPECT_EQ(copy->transform().parent(), &viewer->transform());
        // The viewer at (50, 0, 0) looks along +x: ten ahead, then the marker's own correction.
        ExpectNear(copy->transform().position(), {60.0f, 0.5f, 0.0f}, 1e-4f);
        const Quaternion expected = viewer->transform().rotation() * row.turn;
        const Quaternion got = copy->transform().rotation();
        // A quaternion and its negative are the same rotation, so the absolute value of their dot
        // product is compared with 1 instead of their components.
        EXPECT_NEAR(
            std::abs(got.x * expected.x + got.y * expected.y + got.z * expected.z + got.w * expected.w), 1.0f,
            1e-5f);
    }
    // An object without a marker component gives null and no marker.
    const Ref<GameObject> bare = GameObject::Create("Bare");
    EXPECT_EQ(service->SpawnInFrontOfViewer(bare, {}), nullptr);
}

TEST_F(SceneUiServiceTest, TheServiceIsFoundAgainOnceTheCachedOneIsGone) {
    // Both ways to the old service have to go, the component and its registration, before an empty
    // result can be expected.
    platform::Object::DestroyImmediate(service);
    ServiceLocator::Clear();
    EXPECT_FALSE(SceneUiService::get_Instance());
    // Not registered with the locator, so get_Instance can only succeed by searching the scene.
    const Ref<SceneUiService> again = GameObject::Create("Again")->AddComponent<SceneUiService>();
    EXPECT_EQ(SceneUiService::get_Instance(), again) << "found in the scene";
}

// A target's button under the event system, tapped as a finger would.
class MarkerTargetTapTest : public platform::testing::RuntimeTest {
protected:
    MarkerTargetTapTest() {
        const Ref<platform::RectTransform> canvas = platform::testing::PointerScene();
        const Ref<platform::RectTransform> rect =
            GameObject::Create("Target")->AddComponent<platform::RectTransform>();
        // Parented under the canvas, which gives the path "Canvas/Target" that the taps use; false
        // keeps the local placement instead of the world one.
        rect->SetParent(canvas.get(), false);
        rect->setSizeDelta({200.0f, 100.0f});
        targetObject = rect->gameObject();
        targetObject->SetActive(false);  // wakes once its fields are set
    }
    // The flag, the button and the marker are all in place before the object is activated, so the
    // target finds them when it wakes. The tick then runs Start, and only after that is a tap
    // meaningful.
    Ref<WorldMarkerTarget> Target(bool forwardClicks) {
        const Ref<WorldMarkerTarget> target = targetObject->AddComponent<WorldMarkerTarget>();
        target->forwardClicks = forwardClicks;
        targetObject->AddComponent<platform::Button>();
        // Set by hand, since this fixture creates no scene UI service to attach the marker.
        target->set_Marker(&marker);
        targetObject->SetActive(true);
        tick();  // Start
        return target;
    }

    // The driver advances frames through this callback, so a tap runs on the fixture's own clock.
    platform::UiDriver driver{[this] { tick(); }};
    Ref<GameObject> targetObject;
    PlainMarker marker;
};

TEST_F(MarkerTargetTapTest, ATapReachesTheMarkerOnlyWhenTheTargetForwardsClicks) {
    const Ref<WorldMarkerTarget> target = Target(false);
    // "done" shows that the tap itself went through, so the 0 clicks below come from the flag and
    // not from a missed button.
    EXPECT_EQ(driver.Tap("Canvas/Target").ToString(), "done");
    EXPECT_EQ(marker.log.clicks, 0);
    // The click source is filled in only when the target forwards clicks.
    EXPECT_FALSE(target->clickSource);
}

TEST_F(MarkerTargetTapTest, AForwardingTargetHandsTheTapToItsMarker) {
    const Ref<WorldMarkerTarget> target = Target(true);
    EXPECT_EQ(driver.Tap("Canvas/Target").ToString(), "done");
    EXPECT_EQ(marker.log.clicks, 1);
    EXPECT_TRUE(target->clickSource);
}

TEST_F(SceneUiServiceTest, FadingInGoesFromTransparentToOpaqueWhiteOverASecond) {
    const Ref<platform::Graphic> fade = GameObject::Create("Fade")->AddComponent<platform::Graphic>();
    target->FadeIn();  // no fade graphic: nothing
    target->fadeGraphic = fade;
    target->FadeIn();
    // The fade starts at once, without a tick, from a colour whose red and alpha are both 0. Red
    // is already 1 halfway through, so only alpha follows the curve.
    EXPECT_EQ(fade->color().a, 0.0f);
    EXPECT_EQ(fade->color().r, 0.0f);
    struct Row {
        float seconds;
        float alpha;
    };
    // Out quad: 1 - (1 - t)^2.
    const Row rows[] = {{0.5f, 0.75f}, {1.0f, 1.0f}};
    float at = 0.0f;
    for (const Row& row : rows) {
        // The rows hold times since the start, while tick takes a step, so the time already passed
        // is subtracted: 0.5, then 1.0 - 0.5 = 0.5.
        tick(1, row.seconds - at);
        at = row.seconds;
        EXPECT_NEAR(fade->color().a, row.alpha, 1e-5f) << row.seconds;
        EXPECT_EQ(fade->color().r, 1.0f);
    }
}

}  // namespace
