// The camera component and the cameras only it runs: a mode change blends over the requested time
// (not at all for 16 ms or less, or for the current mode), the overlays chain onto the mode's
// camera, the view matrix is the output pose's inverse; the adjust camera's enclosing sphere and
// back-off, the parameter-driven orbit and its tracks, the debug camera's distance.
#include "presentation/camera_component.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "presentation/battle_camera_param.h"

namespace {

using BattleCore::Vector;
using zl::draw::Camera;
using zl::draw::CameraAdjust;
using zl::draw::CameraComponent;
using zl::draw::CameraDebug;
using zl::draw::CameraEnvironment;
using zl::draw::CameraParameterDriven;

// A quarter turn in radians, rounded to a float, which is why results built on it are compared
// with a tolerance.
constexpr float kHalfPi = 1.5707964f;

// Reads the eye from row 3, where a pose keeps its translation (rows 0 to 2 are the axes), and
// sets w to 1 to make it a point.
Vector eyeOf(const Camera& camera) {
    const Camera::Matrix& m = camera.getMatrix();
    return {m[3][0], m[3][1], m[3][2], 1.0f};
}

// Every test starts after one finished update in side mode, so getMatrix() already holds a real
// pose that can be kept as the "before" value.
class CameraComponentTest : public testing::Test {
protected:
    void SetUp() override {
        // The parameters are one instance shared by the whole test process, so they are reset
        // before each test to keep the results independent of test order.
        BattleCameraParam::instance().setDefaults();
        component_.setFocusPositions({-1.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
        component_.enableInterpolate(true);
        // The orbit camera stands somewhere else than the side camera.
        CameraParameterDriven::Orbit& orbit = component_.get<CameraParameterDriven>().track(0).current;
        // With the angles left alone the eye stands at the target plus the distance along x, here
        // (4, 1, 3). The field of view of 0.9 also serves as a mark that the blend test looks for
        // once the mode has changed.
        orbit.distance = 4.0f;
        orbit.fov = 0.9f;
        orbit.target = {0.0f, 1.0f, 3.0f, 1.0f};
        component_.update();
    }

    CameraComponent component_;
};

// blendedUpdates counts the updates whose output is still the interpolation camera; the update
// that lands on the new mode's camera is not counted.
struct BlendCase {
    float timeMs;
    int blendedUpdates;
};

class CameraComponentBlend : public CameraComponentTest, public testing::WithParamInterface<BlendCase> {};

TEST_P(CameraComponentBlend, AModeChangeBlendsForTheRequestedTime) {
    const Camera::Matrix before = component_.getMatrix();
    // The request itself changes no pose; the mode change shows from the next update on.
    component_.requestMode(CameraComponent::kParameterDriven, GetParam().timeMs);
    int blended = 0;
    // Ten is a bound, so a blend that never ends fails on the count instead of hanging. The
    // landing update breaks out before the increment: for 100 ms five updates are counted and the
    // sixth breaks.
    for (int update = 0; update < 10; ++update) {
        component_.update();
        if (component_.outputIndex() != CameraComponent::kInterpolate) break;
        // Even the first blended update must have left the old pose, so a blend that spends a step
        // standing still fails here.
        EXPECT_NE(component_.getMatrix(), before);
        ++blended;
    }
    EXPECT_EQ(blended, GetParam().blendedUpdates);
    EXPECT_EQ(component_.currentMode(), CameraComponent::kParameterDriven);
    EXPECT_EQ(component_.outputIndex(), CameraComponent::kParameterDriven);
    // After landing, the output is the mode's own camera and not the last blended pose, hence the
    // exact comparison.
    EXPECT_EQ(component_.getMatrix(), component_.get<CameraParameterDriven>().getMatrix());
    EXPECT_FLOAT_EQ(component_.getFov(), 0.9f);
}

// A step takes about 16.68 ms, so 100 ms leaves about 16.58 ms after five steps, less than one
// more step. 16 ms is shorter than a single step and lands at once, just as 0 does.
INSTANTIATE_TEST_SUITE_P(Times, CameraComponentBlend,
                         testing::Values(BlendCase{100.0f, 5}, BlendCase{16.0f, 0}, BlendCase{0.0f, 0}));

TEST_F(CameraComponentTest, RequestingTheCurrentModeStartsNoBlend) {
    // 500 ms would be long enough to blend for many updates, so the missing blend can come from
    // nothing but the mode being the current one.
    component_.requestMode(CameraComponent::kSide, 500.0f);
    component_.update();
    EXPECT_EQ(component_.outputIndex(), CameraComponent::kSide);
    EXPECT_FALSE(component_.get<zl::draw::CameraInterpolate>().isBlending());
}

TEST_F(CameraComponentTest, OverlaysChainOntoTheModesCamera) {
    // With no overlay enabled, the overlay index is that of the mode's own camera.
    EXPECT_EQ(component_.getOverlayIndex(), CameraComponent::kSide);
    component_.enableFollow(true);
    component_.update();
    EXPECT_EQ(component_.outputIndex(), CameraComponent::kFollow);
    // No sphere: the follow camera is its source's pose.
    EXPECT_EQ(component_.getMatrix(), component_.get<zl::draw::CameraSide>().getMatrix());
    component_.enableAdjust(true);
    // The overlay index follows the enable call at once, whereas the output index is checked after
    // the next update.
    EXPECT_EQ(component_.getOverlayIndex(), CameraComponent::kAdjust);
    component_.update();
    EXPECT_EQ(component_.outputIndex(), CameraComponent::kAdjust);
    // No pair has been queued, so the adjust camera has nothing to back away from and the side
    // camera's pose passes through the overlays unchanged.
    EXPECT_EQ(component_.getMatrix(), component_.get<zl::draw::CameraSide>().getMatrix());

    // A blend from an overlay starts at the output as it stood.
    const Camera::Matrix before = component_.getMatrix();
    component_.requestMode(CameraComponent::kParameterDriven, 100.0f);
    component_.update();
    EXPECT_EQ(component_.outputIndex(), CameraComponent::kInterpolate);
    EXPECT_NE(component_.getMatrix(), before);
}

TEST_F(CameraComponentTest, TheViewMatrixInvertsTheOutputPose) {
    const Camera::Matrix& pose = component_.getMatrix();
    const auto& view = component_.viewMatrix();
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            float sum = 0.0f;
            // The view matrix is a flat array with element (k, j) at k * 4 + j. Each sum is one
            // element of pose times view, which must be the identity: 1 on the diagonal and 0
            // elsewhere.
            for (int k = 0; k < 4; ++k) sum += pose[i][k] * view[static_cast<size_t>(k * 4 + j)];
            EXPECT_NEAR(sum, i == j ? 1.0f : 0.0f, 1e-5f) << i << "," << j;
        }
    }
}

TEST_F(CameraComponentTest, ADisabledComponentHoldsItsPose) {
    const Camera::Matrix before = component_.getMatrix();
    component_.setEnabled(false);
    // With a time of 0 an enabled component would finish the change within one update, so a single
    // update is enough to show that a disabled one holds both its pose and its mode.
    component_.requestMode(CameraComponent::kParameterDriven, 0.0f);
    component_.update();
    EXPECT_EQ(component_.getMatrix(), before);
    EXPECT_EQ(component_.currentMode(), CameraComponent::kSide);
}

// Two input spheres and the sphere expected around them. All cases lie in the plane z = 0, so the
// test compares x and y of the centre.
struct EncloseCase {
    CameraAdjust::Sphere a, b;
    Vector centre;
    float radius;
};

class CameraAdjustEnclose : public testing::TestWithParam<EncloseCase> {};

TEST_P(CameraAdjustEnclose, TheMergedSphereHoldsBoth) {
    const CameraAdjust::Sphere merged = CameraAdjust::enclose(GetParam().a, GetParam().b);
    EXPECT_FLOAT_EQ(merged.radius, GetParam().radius);
    EXPECT_FLOAT_EQ(merged.centre.x, GetParam().centre.x);
    EXPECT_FLOAT_EQ(merged.centre.y, GetParam().centre.y);
}

// In the second pair the radii are 1 and 2 and the centres 3 apart, giving a radius of (1 + 2 + 3)
// / 2 = 3; the outer points are y = -1 and y = 5, so the centre is y = 2. The contained sphere is
// given once as the second and once as the first argument, since either may be the larger. The
// last pair has a centre distance of 0, where no direction from one centre to the other exists.
INSTANTIATE_TEST_SUITE_P(Pairs, CameraAdjustEnclose,
                         testing::Values(
                             // Apart: (r1 + r2 + d) / 2 around the middle of the outer points.
                             EncloseCase{{{0, 0, 0, 1}, 1.0f}, {{4, 0, 0, 1}, 1.0f}, {2, 0, 0, 1}, 3.0f},
                             EncloseCase{{{0, 0, 0, 1}, 1.0f}, {{0, 3, 0, 1}, 2.0f}, {0, 2, 0, 1}, 3.0f},
                             // One inside the other: the larger one.
                             EncloseCase{{{0, 0, 0, 1}, 5.0f}, {{1, 0, 0, 1}, 1.0f}, {0, 0, 0, 1}, 5.0f},
                             EncloseCase{{{1, 0, 0, 1}, 1.0f}, {{0, 0, 0, 1}, 5.0f}, {0, 0, 0, 1}, 5.0f},
                             EncloseCase{{{2, 2, 0, 1}, 1.0f}, {{2, 2, 0, 1}, 1.0f}, {2, 2, 0, 1}, 1.0f}));

TEST(CameraAdjust, BacksAwayUntilTheSpheresAreBeyondTheNearClip) {
    CameraEnvironment environment;
    Camera source(&environment);
    source.lookAt({0.0f, 0.0f, 5.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 0.0f});
    CameraAdjust adjust(&environment);
    adjust.setSource(&source);

    // Far in front: the source pose stands.
    ASSERT_TRUE(adjust.pushPair({{0, 0, 0, 1}, 1.0f}, {{1, 0, 0, 1}, 1.0f}));
    // The merged sphere has radius 1.5 around x = 0.5, so its nearest depth is 5 - 1.5 = 3.5 in
    // front of the eye and no correction is needed. The update also empties the pool.
    adjust.update();
    EXPECT_EQ(adjust.getMatrix(), source.getMatrix());
    EXPECT_EQ(adjust.queuedPairs(), 0u);

    // Round the eye: back by the radius and the near clip.
    ASSERT_TRUE(adjust.pushPair({{0, 0, 5, 1}, 1.0f}, {{0, 0, 5, 1}, 0.5f}));
    adjust.update();
    EXPECT_NEAR(eyeOf(adjust).z, 5.0f + 1.0f + environment.nearClip, 1e-5f);
    // The look target stays where it was while the eye moves back, so the distance grows by the
    // same amount as the eye's z.
    EXPECT_NEAR(adjust.getDistance(), 5.0f + 1.0f + environment.nearClip, 1e-5f);

    // The update above emptied the pool, so exactly kPoolSize pushes succeed; with no update in
    // between, the next one is refused with false.
    for (size_t i = 0; i < CameraAdjust::kPoolSize; ++i) EXPECT_TRUE(adjust.pushPair({}, {}));
    EXPECT_FALSE(adjust.pushPair({}, {})) << "a ninth pair is dropped";
}

TEST(CameraParameterDriven, TheOrbitLooksAtTheTargetFromItsAngles) {
    CameraEnvironment environment;
    CameraParameterDriven camera(&environment);
    camera.setEnabled(true);
    CameraParameterDriven::Orbit& orbit = camera.track(0).current;
    orbit.distance = 3.0f;
    orbit.fov = 0.8f;
    orbit.target = {1.0f, 0.0f, 0.0f, 1.0f};
    camera.update();
    // At zero angles the eye lies on the +x side of the target: 1 + 3 = 4.
    EXPECT_NEAR(eyeOf(camera).x, 4.0f, 1e-5f);
    EXPECT_FLOAT_EQ(camera.getFov(), 0.8f);
    EXPECT_NEAR(camera.getLookTarget().x, 1.0f, 1e-5f);

    // A quarter turn about y carries the x axis onto -z.
    orbit.angles = {0.0f, kHalfPi, 0.0f};
    camera.update();
    EXPECT_NEAR(eyeOf(camera).x, 1.0f, 1e-5f);
    EXPECT_NEAR(eyeOf(camera).z, -3.0f, 1e-5f);
    // A turn about y leaves the camera's up axis alone.
    EXPECT_NEAR(camera.getMatrix()[1][1], 1.0f, 1e-5f);

    // Blending from the saved pose: halfway there at progress 0.5.
    camera.track(0).blend = 1;
    // The saved pose keeps its default, with its eye at the origin, so half of (1, 0, -3) is
    // expected. The orbit's inputs are unchanged from the update before.
    camera.track(0).progress = 0.5f;
    camera.update();
    EXPECT_NEAR(eyeOf(camera).x, 0.5f, 1e-5f);
    EXPECT_NEAR(eyeOf(camera).z, -1.5f, 1e-5f);
}

// The first four fields are the inputs and the last two the expected results. The expected
// progress is the raw one, before any easing.
struct TrackCase {
    float duration, delay, time;
    int32_t ease;
    float progress;
    float distance;
};

class CameraParameterDrivenTrack : public testing::TestWithParam<TrackCase> {};

TEST_P(CameraParameterDrivenTrack, AdvancingMovesTheOrbitByTheProgress) {
    CameraParameterDriven camera;
    CameraParameterDriven::Track& track = camera.track(1);
    track.duration = GetParam().duration;
    track.delay = GetParam().delay;
    track.ease = GetParam().ease;
    track.start.distance = 2.0f;
    track.end.distance = 6.0f;
    // The test moves track 1 without making it the active track, and track 0 must not gather any
    // elapsed time from it.
    camera.advance(0.0f, GetParam().time);
    EXPECT_NEAR(track.progress, GetParam().progress, 1e-6f);
    EXPECT_NEAR(track.current.distance, GetParam().distance, 1e-5f);
    EXPECT_EQ(camera.track(0).elapsed, 0.0f);
}

// The distance runs from 2 to 6. Eased, a progress of 0.25 weighs 0.1464, giving 2 + 4 * 0.1464 =
// 2.586, while the stored progress stays 0.25. A time of 30 is held at progress 1, and a duration
// of 0 gives progress 0 and the start distance instead of a division by zero. In the finished case
// the current distance keeps its initial 0 and does not even take the start value.
INSTANTIATE_TEST_SUITE_P(Tracks, CameraParameterDrivenTrack,
                         testing::Values(TrackCase{10.0f, -1.0f, 5.0f, 0, 0.5f, 4.0f},
                                         TrackCase{10.0f, -1.0f, 2.5f, 1, 0.25f, 2.5857865f},
                                         TrackCase{10.0f, -1.0f, 30.0f, 0, 1.0f, 6.0f},
                                         TrackCase{0.0f, -1.0f, 1.0f, 0, 0.0f, 2.0f},
                                         // Finished: past delay + duration nothing moves.
                                         TrackCase{10.0f, 0.0f, 11.0f, 0, 0.0f, 0.0f}));

TEST(CameraParameterDriven, TheCosineEaseBendsTheProgress) {
    CameraParameterDriven::Track track;
    track.ease = 1;
    track.progress = 0.25f;
    // The ease is (1 - cos(pi * progress)) / 2, here (1 - 0.7071) / 2 = 0.1464.
    EXPECT_NEAR(CameraParameterDriven::shaped(track), 0.14644662f, 1e-6f);
}

// The camera keeps the pose it made while its inputs stay: a camera that made a pose from one set of
// inputs must, once any one of them changes, give what a fresh camera gives for the new set.
struct OrbitChange {
    // Becomes the suffix of the generated test name, so it must be unique and made of letters and
    // digits.
    const char* name;
    // A plain function pointer: the lambdas given for it cannot capture anything.
    void (*change)(CameraParameterDriven::Track&);
};

// Sets up a pose to which every input contributes. The blend has to be on, because the saved pose,
// the progress and the ease would otherwise have no effect and changing them would prove nothing.
void blendingHalfway(CameraParameterDriven::Track& track) {
    track.current.angles = {0.3f, -0.7f, 0.2f};
    track.current.distance = 3.0f;
    track.current.fov = 0.8f;
    track.current.target = {1.0f, 0.5f, -2.0f, 1.0f};
    track.blend = 1;
    // Off the middle, where the cosine ease would leave the progress as it is.
    track.progress = 0.25f;
    track.savedPose = {{{0, 0, -1, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}, {2, 1, 0, 1}}};
}

class CameraParameterDrivenKept : public testing::TestWithParam<OrbitChange> {};

TEST_P(CameraParameterDrivenKept, AChangedInputMakesTheFreshPose) {
    CameraParameterDriven kept;
    kept.setEnabled(true);
    blendingHalfway(kept.track(0));
    kept.update();
    const Camera::Matrix before = kept.getMatrix();
    // The track is changed through a reference, without any call that tells the camera, so
    // update() has to notice the difference by itself.
    GetParam().change(kept.track(0));
    kept.update();

    CameraParameterDriven fresh;
    fresh.setEnabled(true);
    blendingHalfway(fresh.track(0));
    GetParam().change(fresh.track(0));
    fresh.update();
    // Guards the comparison below: if the change left the pose as it was, a stale kept pose would
    // pass unnoticed.
    EXPECT_NE(fresh.getMatrix(), before) << "the change moves the camera";
    EXPECT_EQ(kept.getMatrix(), fresh.getMatrix());
    EXPECT_EQ(kept.getFov(), fresh.getFov());
    EXPECT_EQ(kept.getDistance(), fresh.getDistance());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, CameraParameterDrivenKept,
    testing::Values(
        OrbitChange{"angle", [](CameraParameterDriven::Track& t) { t.current.angles[1] = 0.4f; }},
        OrbitChange{"distance", [](CameraParameterDriven::Track& t) { t.current.distance = 5.0f; }},
        OrbitChange{"target", [](CameraParameterDriven::Track& t) { t.current.target.z = 1.0f; }},
        OrbitChange{"blend", [](CameraParameterDriven::Track& t) { t.blend = 0; }},
        OrbitChange{"progress", [](CameraParameterDriven::Track& t) { t.progress = 0.75f; }},
        OrbitChange{"ease", [](CameraParameterDriven::Track& t) { t.ease = 1; }},
        OrbitChange{"saved", [](CameraParameterDriven::Track& t) { t.savedPose[3][2] = 4.0f; }}),
    [](const testing::TestParamInfo<OrbitChange>& info) { return std::string(info.param.name); });

TEST(CameraParameterDriven, KeptPoseOutlastsAPoseSetFromOutside) {
    CameraParameterDriven camera;
    camera.setEnabled(true);
    blendingHalfway(camera.track(0));
    camera.update();
    const Camera::Matrix made = camera.getMatrix();
    const float fov = camera.getFov();
    const float distance = camera.getDistance();
    // These setters overwrite the camera's results but none of the track's inputs. The next update
    // must still put the made pose, field of view and distance back, so finding the inputs
    // unchanged is no reason to leave the current values standing.
    camera.setMatrix({{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {9, 9, 9, 1}}});
    camera.setFov(0.1f);
    camera.setDistance(7.0f);
    camera.update();
    EXPECT_EQ(camera.getMatrix(), made);
    EXPECT_EQ(camera.getFov(), fov);
    EXPECT_EQ(camera.getDistance(), distance);

    // The other track is its own input set.
    camera.setActiveTrack(1);
    // Track 1 still has its default values, so a pose kept from track 0 must not be given for it.
    camera.update();
    EXPECT_NE(camera.getMatrix(), made);
}

TEST(CameraDebug, KeepsItsDistanceAtTheNearClip) {
    // The environment's scale is 2, and both distances expected below are for that scale.
    CameraEnvironment environment(2.0f);
    CameraDebug camera(&environment);
    camera.update();
    EXPECT_FLOAT_EQ(camera.getDistance(), 4.0f) << "disabled: 2 x scale";
    camera.setEnabled(true);
    camera.update();
    EXPECT_FLOAT_EQ(camera.getDistance(), 0.2f);
}

}  // namespace
