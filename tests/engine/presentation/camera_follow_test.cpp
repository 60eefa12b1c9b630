// The follow overlay: its pool of eight spheres, a sphere in view leaving the pose alone under
// every correction, the dolly back until a sphere fits inside the near and side planes (limited by
// the farthest distance), the widened field of view, and the turn toward a sphere above the view.
#include "presentation/camera_follow.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using BattleCore::Vector;
using zl::draw::Camera;
using zl::draw::CameraEnvironment;
using zl::draw::CameraFollow;

constexpr Vector kUp{0.0f, 1.0f, 0.0f, 0.0f};
constexpr Vector kOrigin{0.0f, 0.0f, 0.0f, 1.0f};

class CameraFollowTest : public testing::Test {
protected:
    CameraFollowTest() : source_(&environment_), follow_(&environment_) {
        source_.lookAt({0.0f, 0.0f, 5.0f, 1.0f}, kOrigin, kUp);
        follow_.setSource(&source_);
        follow_.setEnabled(true);
    }
    // The sphere's centre in the follow camera's view space.
    Vector inView(const Vector& p) const {
        Camera::Matrix m;
        follow_.getViewMatrix(&m);
        return {p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + m[3][0],
                p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + m[3][1],
                p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2] + m[3][2], 1.0f};
    }
    // How far the sphere sticks out above the vertical field of view, in radians.
    float aboveTheView(const Vector& centre, float r) const {
        const Vector c = inView(centre);
        return std::asin(r / std::sqrt(c.y * c.y + c.z * c.z)) + std::atan2(c.y, -c.z) -
               follow_.getFov() * 0.5f;
    }

    CameraEnvironment environment_;
    Camera source_;
    CameraFollow follow_;
};

TEST_F(CameraFollowTest, ANinthSphereIsDroppedAndUpdatesEmptyThePool) {
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(follow_.pushSphere(kOrigin, 0.1f)) << i;
    EXPECT_FALSE(follow_.pushSphere(kOrigin, 0.1f));
    EXPECT_EQ(follow_.queuedSpheres(), 8u);
    follow_.update();
    EXPECT_EQ(follow_.queuedSpheres(), 0u);
    EXPECT_TRUE(follow_.pushSphere(kOrigin, 0.1f));
}

TEST_F(CameraFollowTest, ASphereInViewLeavesThePoseUnderEveryFlag) {
    for (uint32_t flags = 1; flags <= 7; ++flags) {
        follow_.setFlags(flags);
        follow_.pushSphere({0.2f, 0.1f, 0.0f, 1.0f}, 0.5f);
        follow_.update();
        EXPECT_EQ(follow_.getMatrix(), source_.getMatrix()) << flags;
        EXPECT_FLOAT_EQ(follow_.getFov(), source_.getFov()) << flags;
        EXPECT_FLOAT_EQ(follow_.getDistance(), 5.0f) << flags;
    }
}

TEST_F(CameraFollowTest, TheDollyMovesBackUntilTheSphereFits) {
    follow_.pushSphere(kOrigin, 3.0f);
    follow_.update();
    const Vector c = inView(kOrigin);
    const float half = follow_.getFov() * 0.5f;
    // Inside the top and bottom planes, and in front of the near plane.
    EXPECT_GE(-std::sin(half) * c.z - std::cos(half) * std::fabs(c.y) - 3.0f, -1e-4f);
    EXPECT_GT(-c.z - 3.0f, 0.0f);
    EXPECT_NEAR(-c.z, 3.0f / std::sin(half), 1e-3f);
    EXPECT_NEAR(follow_.getDistance(), 3.0f / std::sin(half), 1e-3f);
    // Axes unchanged: still looking along -z.
    EXPECT_FLOAT_EQ(follow_.getMatrix()[2][2], 1.0f);

    // A battle scene never reaches 999; a farthest distance of 6 stops the eye there.
    follow_.setFarthestDistance(6.0f);
    follow_.pushSphere(kOrigin, 3.0f);
    follow_.update();
    EXPECT_NEAR(follow_.getMatrix()[3][2], 6.0f, 1e-5f);
    EXPECT_FLOAT_EQ(follow_.getDistance(), 6.0f);
}

TEST_F(CameraFollowTest, WideningTakesTheSphereIntoTheFieldOfView) {
    follow_.setFlags(CameraFollow::kWiden);
    const Vector above{0.0f, 2.0f, 0.0f, 1.0f};
    follow_.pushSphere(above, 0.5f);
    follow_.update();
    EXPECT_NEAR(follow_.getFov() * 0.5f, std::asin(0.5f / std::sqrt(29.0f)) + std::atan2(2.0f, 5.0f), 1e-5f);
    EXPECT_NEAR(aboveTheView(above, 0.5f), 0.0f, 1e-5f);
}

TEST_F(CameraFollowTest, TheTurnLooksUpToASphereAboveTheView) {
    follow_.setFlags(CameraFollow::kTurn);
    const Vector above{0.0f, 2.5f, 0.0f, 1.0f};
    follow_.pushSphere(above, 0.2f);
    follow_.update();
    // The eye stays; the camera now looks up, with the sphere at the top edge of the view.
    EXPECT_FLOAT_EQ(follow_.getMatrix()[3][2], 5.0f);
    EXPECT_LT(follow_.getMatrix()[2][1], 0.0f);
    EXPECT_NEAR(aboveTheView(above, 0.2f), 0.0f, 1e-4f);
}

}  // namespace
