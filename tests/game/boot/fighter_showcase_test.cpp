// The fighter showcase over the preview service (a recording game manager and records), and the child
// view placer.
#include "game/boot/fighter_showcase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "game/boot/child_view_placer.h"
#include "game/framework/service_locator.h"
#include "game/screens/shared/viewer_anchor.h"
#include "game/services/fighter_preview_service.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "tests/game/services/preview_fakes.h"
#include "tests/platform/core/geometry_expect.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using preview_fakes::RecordingMatchHost;
using preview_fakes::Unit;

// Owner double that counts placement calls and hands out one fixed unit. The unit is shared, so a
// test can compare the pointer in the record with this very object.
class RecordingOwner : public IShowcaseOwner {
public:
    std::shared_ptr<OwnedUnitModel> get_ShowcaseUnit() const override { return unit; }
    void OnShowcaseModelPlaced() override { ++placed; }
    std::shared_ptr<OwnedUnitModel> unit = Unit(7, "kenta");
    int placed = 0;
};

class FighterShowcaseTest : public platform::testing::RuntimeTest {
protected:
    FighterShowcaseTest() {
        // The locator is reached through static calls, so what one test registers would still be
        // there for the next. It is cleared here and again in the destructor.
        ServiceLocator::Clear();
        host = ServiceLocator::Register(std::make_shared<RecordingMatchHost>());
        factory.host = host.get();
        service = GameObject::Create("Preview")->AddComponent<FighterPreviewService>();
        ServiceLocator::Register<FighterPreviewService>(service);
        // Passed by reference so the service calls this very factory. A copy would collect records
        // in its own list and factory.made would stay empty for the tests.
        service->set_RecordFactory(std::ref(factory));
        showcase = GameObject::Create("Showcase")->AddComponent<FighterShowcase>();
        showcase->animator = showcase->gameObject().AddComponent<platform::Animator>();
        showcase->holder = GameObject::Create("Holder");
        // The offset (0, 3, 4) has length 5, since 9 + 16 = 25. That is the camera distance the
        // first test expects in the record.
        showcase->holder->transform().setPosition({0.0f, 3.0f, 4.0f});
        showcase->stageObject = GameObject::Create("Stage");
        // Starts inactive so that finding it active after Show proves that the showcase switched
        // it on.
        showcase->stageObject->SetActive(false);
        showcase->SetOwner(&owner);
    }
    ~FighterShowcaseTest() override { ServiceLocator::Clear(); }

    float HolderYaw() const { return showcase->holder->transform().eulerAngles().y; }

    std::shared_ptr<RecordingMatchHost> host;
    preview_fakes::RecordFactory factory;
    Ref<FighterPreviewService> service;
    Ref<FighterShowcase> showcase;
    RecordingOwner owner;
};

// Covers the whole request: the record the factory made must be the one the showcase holds,
// carrying the owner's unit and a camera derived from the holder.
TEST_F(FighterShowcaseTest, ShowAsksForTheOwnersUnitAtTheHoldersDistance) {
    showcase->Enter();
    showcase->Show();
    EXPECT_TRUE(showcase->stageObject->activeSelf());
    ASSERT_EQ(factory.made.size(), 1u);
    const BattleEntryRecord& record = *factory.made[0];
    EXPECT_EQ(showcase->get_Record().get(), &record);
    EXPECT_EQ(record.Entry->get_Unit(), owner.unit);
    EXPECT_FLOAT_EQ(record.CameraDistance, 5.0f);
    EXPECT_EQ(record.CameraAngle, 0.0f);
    platform::testing::ExpectNear(record.CameraOffset, {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(record.Mode, FighterShowcase::kShowcaseMode);
    const platform::Animator& animator = *showcase->animator;
    EXPECT_TRUE(animator.GetBool(FighterShowcase::kEnteredBool));
    // The counts span both Enter and Show, so a trigger fired by each of them would give 2 and
    // fail.
    for (const char* trigger :
         {FighterShowcase::kEnterTrigger, FighterShowcase::kShowTrigger, FighterShowcase::kReadyTrigger})
        EXPECT_EQ(animator.TriggerCount(trigger), 1) << trigger;
}

TEST_F(FighterShowcaseTest, TheAttachedModelGoesUnderTheHolderAndTheOwnerHears) {
    showcase->Show();
    BattleEntryRecord& record = *factory.made[0];
    const Ref<GameObject> model = GameObject::Create("Model");
    model->transform().setPosition({9.0f, 9.0f, 9.0f});
    // The test plays the loader's part: it puts the model in the record first and only then raises
    // OnSpawned, because the record is the handler's one link to the model.
    record.Result = model->AddComponent<ViewerAnchor>();
    record.OnSpawned.Invoke(record);
    EXPECT_EQ(owner.placed, 1);
    EXPECT_EQ(model->transform().parent(), &showcase->holder->transform());
    // The model is attached without keeping its world position. Had that been kept, the local
    // position under a holder at (0, 3, 4) would be (9, 6, 5).
    platform::testing::ExpectNear(model->transform().localPosition(), {9.0f, 9.0f, 9.0f});
    showcase->Detach(record);
    // The same event is raised again after Detach. The count staying at 1 shows that the showcase
    // no longer listens to this record.
    record.OnSpawned.Invoke(record);
    EXPECT_EQ(owner.placed, 1);
}

TEST_F(FighterShowcaseTest, TheHolderTurnsAtItsSpeedWhateverTheFrameRateOnceARecordIsHeld) {
    showcase->turnSpeed = 90.0f;
    // Thirty ticks of 1/30 s make one full second, enough to show a turn if one happened without a
    // record.
    tick(30, 1.0f / 30.0f);
    EXPECT_NEAR(HolderYaw(), 0.0f, 1e-4f) << "no record: no turn";
    showcase->Show();
    for (const int rate : {30, 60}) {
        SCOPED_TRACE(rate);
        // Each rate starts from zero yaw; otherwise the second pass would measure the first turn
        // as well.
        showcase->holder->transform().setRotation(platform::Quaternion::identity());
        tick(rate, 1.0f / static_cast<float>(rate));
        // One second at 90 degrees per second gives 90, whether in 30 steps of 3 degrees or 60 of
        // 1.5. The tolerance takes up the rounding summed over the steps.
        EXPECT_NEAR(HolderYaw(), 90.0f, 0.05f);
    }
}

// A release in progress, the showcase's request overtaken by another screen's waiting one: destroying
// the showcase drops the waiting request and releases everything.
TEST_F(FighterShowcaseTest, DestroyingItWhileAPreviewLoadsClearsTheServiceAndTheWaitingRequest) {
    // This request completes while the host does not wait yet, so there is an entry to release
    // when the showcase asks for its own.
    service->ShowFighter(Unit(3, "rin"), nullptr, 5.0f, 90.0f, {}, 0, [](const auto&) {});
    host->waits = true;
    showcase->Show();
    ASSERT_TRUE(service->get_Busy());
    // Arrives while the service is busy, so it is kept as the pending request in place of the
    // showcase's.
    service->ShowFighter(Unit(4, "sora"), nullptr, 5.0f, 90.0f, {}, 0, [](const auto&) {});
    ASSERT_TRUE(service->get_HasPending());
    platform::Object::Destroy(showcase->gameObject());
    tick();
    EXPECT_FALSE(service->get_HasPending());
    // The held step ends only after the showcase is gone, so the service must finish its release
    // without it and start nothing new.
    host->Finish();
    EXPECT_FALSE(service->get_Busy());
    EXPECT_TRUE(service->get_Entries().empty());
    EXPECT_EQ(service->Current(), nullptr);
    // Only the first request ever got a record; the showcase's and the one that overtook it were
    // both dropped before reaching the factory.
    EXPECT_EQ(factory.made.size(), 1u);
}

// Stores what the placer passes in, and also the parent it has at the moment SetReferences runs,
// which lets the test check the order of the steps and not just the end state.
class RecordingChildView : public platform::Behaviour, public IPlacedChildView {
public:
    void Configure(float d, const Ref<platform::Camera>& c, const Ref<platform::RectTransform>& r) override {
        distance = d;
        camera = c;
        rect = r;
    }
    void SetReferences(const Ref<platform::Object>& a, const Ref<platform::Object>& b) override {
        first = a;
        second = b;
        parentAtReferences = transform().parent();
    }
    float distance = 0.0f;
    Ref<platform::Camera> camera;
    Ref<platform::RectTransform> rect;
    Ref<platform::Object> first, second;
    platform::Transform* parentAtReferences = nullptr;
};

TEST_F(FighterShowcaseTest, TheChildViewIsConfiguredAndPlacedFirstUnderThePlacer) {
    const Ref<GameObject> cameraObject = GameObject::Create("MainCamera");
    cameraObject->setTag(platform::Camera::kMainCameraTag);
    const Ref<platform::Camera> mainCamera = cameraObject->AddComponent<platform::Camera>();
    const Ref<GameObject> placerObject = GameObject::Create("Placer");
    // Kept inactive while the fields are filled in, so that activation finds the child and both
    // references already set.
    placerObject->SetActive(false);
    const Ref<platform::RectTransform> rect = placerObject->AddComponent<platform::RectTransform>();
    // Takes index 0 beforehand. Without a sibling, a child merely appended at the end would also
    // be found first.
    GameObject::Create("Sibling")->transform().SetParent(rect.get(), false);
    const Ref<ChildViewPlacer> placer = placerObject->AddComponent<ChildViewPlacer>();
    const Ref<RecordingChildView> child = GameObject::Create("Child")->AddComponent<RecordingChildView>();
    const Ref<GameObject> a = GameObject::Create("A");
    placer->child = child;
    placer->firstReference = a;
    placer->secondReference = cameraObject;
    placerObject->SetActive(true);
    tick();
    EXPECT_EQ(child->distance, ChildViewPlacer::kDefaultDistance);
    EXPECT_EQ(child->camera, mainCamera);
    EXPECT_EQ(child->rect, rect);
    EXPECT_EQ(&rect->GetChild(0), &child->transform());
    // Proves that parenting comes before SetReferences, so a child view can rely on its place in
    // the hierarchy there.
    EXPECT_EQ(child->parentAtReferences, rect.get());
    EXPECT_EQ(child->first.get(), a.get());
    EXPECT_EQ(child->second.get(), cameraObject.get());
}

}  // namespace
