/*
 * Runs a homing mover, its parent effect and the impact receiver frame by frame in a test runtime.
 * The fixture builds the shared scene: an effect object that carries the controller, a target, and
 * a child object that is given the mover. A test sets up controller and mover before the first
 * tick, because launching happens in Start, then steps frames and reads the effect's position and
 * the recorded triggers. The last test drives the receiver directly, without mover or effect.
 */
#include "game/debug/effects/homing_effect_mover.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/battle_fx/timed_effect_event_args.h"
#include "game/battle_fx/timed_effect_script.h"
#include "game/debug/effects/impact_receiver.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/render/box_collider.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vector3;

class HomingEffectMoverTest : public platform::testing::RuntimeTest {
protected:
    HomingEffectMoverTest() {
        // Seeded before any object exists, so random draws repeat from run to run.
        platform::Random::InitState(7);
        effect = GameObject::Create("Fireball");
        controller = effect->AddComponent<TimedEffectScript>();
        // Every Triggered event appends its hit, so the list's size counts events, and an entry
        // without a value means the effect ended without striking a collider.
        controller->add_Triggered(TimedEffectScript::TriggeredHandler(
            [this](TimedEffectScript&, const TimedEffectEventArgs& args) { triggers.push_back(args.hit); }));
        target = GameObject::Create("Target");
        controller->target = target;
        moverObject = GameObject::Create("Mover");
        // The mover gets its controller through this parent; the orphan in a later test has no
        // parent and finds none. The parent is also what advances, which is why head() reads the
        // effect and not the mover.
        moverObject->transform().SetParent(&effect->transform());
    }
    // Set up before the first frame runs its Start.
    Ref<HomingEffectMover> Mover(int plane) {
        mover = moverObject->AddComponent<HomingEffectMover>();
        mover->waverPlane = plane;
        mover->waverAmplitude = 1.0f;
        mover->waverFrequency = 2.0f;
        mover->waverFrequencySpread = 0.5f;
        return mover;
    }
    Vector3 head() const { return effect->transform().position(); }

    Ref<GameObject> effect;
    Ref<TimedEffectScript> controller;
    Ref<GameObject> target;
    Ref<GameObject> moverObject;
    Ref<HomingEffectMover> mover;
    std::vector<std::optional<platform::RaycastHit>> triggers;
};

TEST_F(HomingEffectMoverTest, PlaneZeroFliesStraightAtTheControllersSpeedWithoutCurveKeys) {
    target->transform().setPosition({10.0f, 0.0f, 0.0f});
    controller->speed = 2.0f;
    Mover(HomingEffectMover::kWaverNone);
    tick();  // Start launches, the first update only marks itself
    EXPECT_EQ(head(), Vector3::zero());
    for (int frame = 1; frame <= 4; ++frame) {
        tick();
        // A default tick lasts 0.25 s, so speed 2 gives steps of 0.5: x is 0.5, 1.0, 1.5 and 2.0
        // after the four frames.
        EXPECT_FLOAT_EQ(head().x, 0.5f * static_cast<float>(frame));
        EXPECT_EQ(head().y, 0.0f);
        EXPECT_EQ(head().z, 0.0f);
    }
    EXPECT_TRUE(triggers.empty());
}

TEST_F(HomingEffectMoverTest, TheSpeedCurveScalesTheStep) {
    target->transform().setPosition({10.0f, 0.0f, 0.0f});
    // A flat curve gives 0.5 wherever it is sampled. Of the two frames only the second moves: 0.25
    // s * 0.5 = 0.125, with the controller left at its initial speed.
    Mover(HomingEffectMover::kWaverNone)->speedCurve = platform::AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 0.5f);
    tick(2);
    EXPECT_FLOAT_EQ(head().x, 0.125f);
}

TEST_F(HomingEffectMoverTest, WaverPlanesPlaceTheTwoParts) {
    Mover(HomingEffectMover::kWaverXY);
    tick();
    // The XY result supplies both parts, and the other planes are then judged by where they put
    // them. Both must be nonzero, or a dropped part could go unnoticed.
    const Vector3 xy = mover->WaverOffset(0.3f, 1.0f);
    ASSERT_NE(xy.x, 0.0f);
    ASSERT_NE(xy.y, 0.0f);
    EXPECT_EQ(xy.z, 0.0f);
    struct Case {
        int plane;
        Vector3 expected;
    };
    // XYPlusZ keeps x and y and adds their signed mean as z. A plane outside the named ones, here
    // 9, yields no offset.
    const Case cases[] = {
        {HomingEffectMover::kWaverNone, Vector3::zero()},
        {HomingEffectMover::kWaverXZ, {xy.x, 0.0f, xy.y}},
        {HomingEffectMover::kWaverYZ, {0.0f, xy.x, xy.y}},
        {HomingEffectMover::kWaverXYPlusZ, {xy.x, xy.y, (xy.x + xy.y) * 0.5f * mover->signAt(0)}},
        {9, Vector3::zero()},
    };
    for (const Case& c : cases) {
        mover->waverPlane = c.plane;
        EXPECT_EQ(mover->WaverOffset(0.3f, 1.0f), c.expected) << "plane " << c.plane;
    }
    mover->waverPlane = HomingEffectMover::kWaverXY;
    // The second argument scales the offset linearly.
    EXPECT_EQ(mover->WaverOffset(0.3f, 0.5f), xy * 0.5f);
}

TEST_F(HomingEffectMoverTest, ArrivalNextToAColliderTriggersOnce) {
    // Within the arrival radius of the chased target, and its box is also straight ahead.
    controller->followTarget = true;
    // At distance 0.8 the target is already inside the radius of 1. The four ticks leave room for
    // a second trigger, which must not come.
    target->transform().setPosition({0.8f, 0.0f, 0.0f});
    target->AddComponent<platform::BoxCollider>();
    const Ref<ImpactReceiver> receiver = target->AddComponent<ImpactReceiver>();
    controller->arrivalRadius = 1.0f;
    Mover(HomingEffectMover::kWaverNone);
    tick(4);
    ASSERT_EQ(triggers.size(), 1u);
    EXPECT_FALSE(triggers[0].has_value());  // the arrival clears the hit
    EXPECT_TRUE(mover->finished());
    EXPECT_EQ(receiver->renderOrder, ImpactReceiver::kFirstRenderOrder);
}

TEST_F(HomingEffectMoverTest, ARayHitTriggersOnceAndTellsTheReceiver) {
    target->transform().setPosition({3.0f, 0.0f, 0.0f});
    target->AddComponent<platform::BoxCollider>();
    const Ref<ImpactReceiver> receiver = target->AddComponent<ImpactReceiver>();
    // Speed 4 covers one unit per frame. The head passes 1 and 2, and the next step meets the box
    // face at 3 - 0.5 = 2.5. The ticks left over would expose a repeated trigger.
    controller->speed = 4.0f;
    Mover(HomingEffectMover::kWaverNone);
    tick(6);
    ASSERT_EQ(triggers.size(), 1u);
    ASSERT_TRUE(triggers[0].has_value());
    EXPECT_FLOAT_EQ(triggers[0]->point.x, 2.5f);
    EXPECT_EQ(receiver->renderOrder, ImpactReceiver::kFirstRenderOrder + 1);
    // A re-enable launches again from where the head is.
    moverObject->SetActive(false);
    moverObject->SetActive(true);
    EXPECT_FALSE(mover->finished());
}

TEST_F(HomingEffectMoverTest, WithoutATargetOrControllerNothingMoves) {
    // Cleared before the first tick, so Start already finds nothing to chase.
    controller->target = nullptr;
    Mover(HomingEffectMover::kWaverNone);
    tick(3);
    EXPECT_EQ(head(), Vector3::zero());
    const Ref<GameObject> loose = GameObject::Create("Loose");
    const Ref<HomingEffectMover> orphan = loose->AddComponent<HomingEffectMover>();
    tick(2);
    EXPECT_EQ(orphan->controller(), nullptr);
    EXPECT_FALSE(orphan->started());
}

class ImpactReceiverRuntimeTest : public platform::testing::RuntimeTest {};

TEST_F(ImpactReceiverRuntimeTest, TheRenderOrderRunsTo4001AndWraps) {
    const Ref<GameObject> wall = GameObject::Create("Wall");
    const Ref<ImpactReceiver> receiver = wall->AddComponent<ImpactReceiver>();
    platform::RaycastHit hit;
    hit.collider = wall->AddComponent<platform::BoxCollider>();
    const TimedEffectEventArgs args{std::optional<platform::RaycastHit>(hit)};
    // Each hit raises the order by one: 1000 hits lead from 3001 to 4001, and the next one returns
    // to 3001 instead of reaching 4002.
    for (int i = 0; i < 1000; ++i) receiver->OnHit(args);
    EXPECT_EQ(receiver->renderOrder, 4001);
    receiver->OnHit(args);
    EXPECT_EQ(receiver->renderOrder, 3001);
    // A hit without a transform changes nothing.
    receiver->OnHit(TimedEffectEventArgs{std::optional<platform::RaycastHit>()});
    EXPECT_EQ(receiver->renderOrder, 3001);
}

}  // namespace
