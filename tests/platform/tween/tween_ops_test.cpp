// The tween operations by action number, delays, repeats, curve eases, delayed calls and paths.
#include "platform/tween/tween_ops.h"

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween_path.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::Tween;
using platform::TweenOps;
using platform::Vector3;

// Seconds per frame. The tests count time in frames of this length, so ten of them make one
// second.
constexpr float kStep = 0.1f;

class TweenOpsTest : public platform::testing::RuntimeTest {
protected:
    void Run(int frames) { tick(frames, kStep); }
    platform::Ref<platform::GameObject> object = platform::GameObject::Create("Target");
    // Refers to the transform of the object above, so it has to stay declared after it: members
    // are initialised in the order of their declaration.
    platform::Transform& target = object->transform();
};

TEST_F(TweenOpsTest, EachOperationCarriesItsActionNumberAndBelongsToTheObject) {
    struct Case {
        // A reference, not a copy: the earlier tweens must stay where they are while the later
        // ones are created.
        Tween& tween;
        int action;
    };
    // Filling the table starts all of these tweens on one object. An empty spline path and a null
    // sound are accepted at creation.
    const Case cases[] = {
        {TweenOps::moveX(target, 1.0f, 1.0f), TweenOps::kMoveX},
        {TweenOps::scaleZ(target, 1.0f, 1.0f), TweenOps::kScaleZ},
        {TweenOps::rotateAround(target, {0.0f, 1.0f, 0.0f}, 90.0f, 1.0f), TweenOps::kRotateAround},
        {TweenOps::move(target, Vector3{1.0f, 0.0f, 0.0f}, 1.0f), TweenOps::kMove},
        {TweenOps::scale(target, Vector3{1.0f, 1.0f, 1.0f}, 1.0f, TweenOps::kCanvasScale),
         TweenOps::kCanvasScale},
        {TweenOps::moveSpline(target, {}, 1.0f), TweenOps::kMoveSpline},
        {TweenOps::delayedSound(*object, nullptr, {}, 1.0f), TweenOps::kDelayedSound},
        {Tween::DelayedCall(*object, 1.0f, [] {}), Tween::kActionCallback},
    };
    for (const Case& c : cases) EXPECT_EQ(c.tween.type(), c.action);
    // The object is new, so the tweens it owns are exactly those of the table, delayed calls
    // included.
    EXPECT_EQ(Tween::TweensOf(*object).size(), std::size(cases));
    Tween::Cancel(*object);
    // No frame runs in between: cancelling empties the list at once.
    EXPECT_TRUE(Tween::TweensOf(*object).empty());
}

TEST_F(TweenOpsTest, ADelayedTweenStartsFromTheValueItFindsThenAndAGivenStartWins) {
    // The start value is not fixed here but when the delay is over, which is why the move made in
    // the meantime counts.
    TweenOps::moveX(target, 10.0f, 1.0f).setDelay(0.5f);
    Run(3);
    target.setPosition({2.0f, 0.0f, 0.0f});  // moved during the delay
    Run(7);  // 0.4 to 0.5 s past the delay: from 2 that is 5.2 to 6, from 0 it would be 4 to 5
    EXPECT_GT(target.position().x, 5.1f);
    EXPECT_LE(target.position().x, 6.0f);
    Tween::Cancel(*object);
    // The start value for y is passed in the x component. The curve is flat at 0.5, so at any
    // moment the result is 4 + 0.5 · (10 - 4) = 7; a start from y = 0 would give 5.
    TweenOps::moveY(target, 10.0f, 1.0f)
        .setFrom({4.0f, 0.0f, 0.0f})
        .setEase(platform::AnimationCurve({{0.0f, 0.5f, 0.0f, 0.0f}, {1.0f, 0.5f, 0.0f, 0.0f}}));
    Run(2);
    EXPECT_NEAR(target.position().y, 7.0f, 1e-4f);
}

TEST_F(TweenOpsTest, RepeatsRunTheirCountAndPingPongSwingsBack) {
    int completions = 0;
    // Three runs of 0.2 s end at 0.6 s. After five frames nothing may have been reported, and
    // after seven there is one call for the whole series, not one for each run.
    Tween::Value(*object, 0.0f, 1.0f, 0.2f).setRepeat(3).setOnComplete([&] { ++completions; });
    Run(5);
    EXPECT_EQ(completions, 0);
    Run(2);
    EXPECT_EQ(completions, 1);
    Run(5);  // the third run was the last
    EXPECT_EQ(completions, 1);
    // A count of -1 repeats without end. Legs last 0.5 s, so the checks at 0.2 s and 0.3 s fall in
    // the outward leg and those at 0.8 s and 0.9 s in the return.
    TweenOps::scaleX(target, 3.0f, 0.5f).setRepeat(-1).setLoopPingPong();
    Run(2);
    const float outward = target.localScale().x;
    Run(1);
    EXPECT_GT(target.localScale().x, outward);  // the first leg grows
    Run(5);  // a leg and a half: on the way back
    const float back = target.localScale().x;
    EXPECT_GT(back, 1.0f);
    EXPECT_LT(back, 3.0f);
    Run(1);
    EXPECT_LT(target.localScale().x, back);  // the second leg shrinks
    // The endless tween is now at the front, so the finished one is no longer listed.
    EXPECT_TRUE(Tween::TweensOf(*object).front()->isPingPong());
}

TEST_F(TweenOpsTest, CancelDropsPendingDelayedCalls) {
    bool called = false;
    Tween::DelayedCall(*object, 0.3f, [&] { called = true; });
    Tween::Cancel(*object);
    // 0.5 s is well past the 0.3 s at which the call was due.
    Run(5);
    EXPECT_FALSE(called);
}

TEST_F(TweenOpsTest, PathsFollowTheirPointsAndFaceAlongThem) {
    const std::vector<Vector3> bezier = {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}};
    // Four control points at even spacing on z: (0 + 3 · 1 + 3 · 2 + 3) / 8 = 1.5 at the halfway
    // mark.
    EXPECT_EQ(platform::TweenPath::Bezier(bezier, 0.5f), (Vector3{0.0f, 0.0f, 1.5f}));
    // A path without points yields the zero vector.
    EXPECT_EQ(platform::TweenPath::Bezier({}, 0.5f), Vector3{});
    // The first and last points are doubled. The curve runs between the two inner ones, from x = 0
    // to x = 2.
    const std::vector<Vector3> spline = {{0, 0, 0}, {0, 0, 0}, {2, 0, 0}, {2, 0, 0}};
    EXPECT_EQ(platform::TweenPath::Spline(spline, 0.0f), Vector3{});
    EXPECT_EQ(platform::TweenPath::Spline(spline, 1.0f), (Vector3{2.0f, 0.0f, 0.0f}));
    EXPECT_NEAR(platform::TweenPath::Spline(spline, 0.5f).x, 1.0f, 1e-5f);
    TweenOps::move(target, bezier, 1.0f).setOrientToPath(true);
    Run(5);
    EXPECT_NEAR(target.position().z, 1.5f, 0.01f);
    // The path runs straight along +z, so an object facing along it keeps its forward axis there.
    EXPECT_NEAR((target.rotation() * Vector3{0.0f, 0.0f, 1.0f}).z, 1.0f, 1e-4f);
}

TEST_F(TweenOpsTest, RotateAroundTurnsByTheAngle) {
    TweenOps::rotateAround(target, {0.0f, 1.0f, 0.0f}, 90.0f, 1.0f).setEase(1);
    // 1.2 s for a tween of 1 s: the turn has to stop at 90°, where forward is +x. Running on to
    // 108° would leave x at 0.951.
    Run(12);
    const Vector3 forward = target.rotation() * Vector3{0.0f, 0.0f, 1.0f};
    EXPECT_NEAR(forward.x, 1.0f, 1e-4f);
}

}  // namespace
