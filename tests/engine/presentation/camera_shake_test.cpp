// The camera shake: amplitudes that flip and decay with the phase at the battle speed, offsets drawn
// below them from the random source, the stop once both died down, and event amounts taken safely.
#include "presentation/camera_shake.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "base/sys/random_generator.h"
#include "presentation/battle_camera_manager.h"
#include "presentation/camera_target.h"

namespace {

struct ShakeCase {
    const char* name;
    float speed;
    // (vertical, horizontal) after each step.
    std::vector<std::pair<float, float>> amplitudes;
};

class CameraShakeSteps : public testing::TestWithParam<ShakeCase> {};

TEST_P(CameraShakeSteps, AmplitudesFlipAndDecay) {
    const ShakeCase& c = GetParam();
    CameraShake shake;
    RandomGenerator random(5);
    shake.start(8, 16);
    EXPECT_TRUE(shake.isActive());
    EXPECT_FLOAT_EQ(shake.verticalAmplitude(), 1.0f);
    EXPECT_FLOAT_EQ(shake.horizontalAmplitude(), 2.0f);
    // The first offset is the amplitude itself.
    EXPECT_FLOAT_EQ(shake.translation().x, 2.0f);
    EXPECT_FLOAT_EQ(shake.translation().y, 1.0f);
    for (size_t i = 0; i < c.amplitudes.size(); ++i) {
        shake.step(c.speed, random);
        EXPECT_NEAR(shake.verticalAmplitude(), c.amplitudes[i].first, 1e-6f) << i;
        EXPECT_NEAR(shake.horizontalAmplitude(), c.amplitudes[i].second, 1e-6f) << i;
        // Each offset lies between zero and its amplitude, and it is the matrix's translation.
        const float h = shake.translation().x;
        EXPECT_LE(std::fabs(h), std::fabs(shake.horizontalAmplitude()));
        EXPECT_GE(h * shake.horizontalAmplitude(), 0.0f);
        EXPECT_FLOAT_EQ(shake.matrix()[3][0], h);
        EXPECT_FLOAT_EQ(shake.matrix()[3][1], shake.translation().y);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, CameraShakeSteps,
    testing::Values(ShakeCase{"FullSpeed", 1.0f, {{-0.8f, -1.6f}, {-0.64f, -1.28f}, {0.512f, 1.024f}}},
                    ShakeCase{"Stopped", 0.0f, {{-0.8f, -1.6f}, {0.64f, 1.28f}, {-0.512f, -1.024f}}}),
    [](const testing::TestParamInfo<ShakeCase>& info) { return std::string(info.param.name); });

TEST(CameraShake, StopsOnceBothAmplitudesDiedDown) {
    CameraShake shake;
    RandomGenerator random(9);
    shake.start(8, 16);
    int steps = 0;
    while (shake.isActive() && steps < 100) {
        shake.step(1.0f, random);
        ++steps;
    }
    // 2 · 0.8^n first drops to 0.001 or below after 35 steps.
    EXPECT_EQ(steps, 35);
    EXPECT_FLOAT_EQ(shake.horizontalAmplitude(), 0.0f);
    EXPECT_FLOAT_EQ(shake.translation().x, 0.0f);
    // A stopped shake does not draw.
    RandomGenerator before = random;
    shake.step(1.0f, random);
    EXPECT_EQ(random.next(), before.next());
}

TEST(CameraShake, EventAmountsThatAreNotCountsBecomeZeroOrTheLargest) {
    const std::pair<float, uint32_t> cases[] = {{8.9f, 8u},
                                                {-3.0f, 0u},
                                                {std::nanf(""), 0u},
                                                {std::numeric_limits<float>::infinity(), 0xFFFFFFFFu},
                                                {1e20f, 0xFFFFFFFFu}};
    for (const auto& [amount, expected] : cases)
        EXPECT_EQ(BattleCameraManager::shakeAmount(amount), expected);
}

class StandingTarget : public CameraTarget {
public:
    explicit StandingTarget(float x) : x_(x) {}
    BattleCore::Vector getPosition() const override { return {x_, 0.0f, 0.0f, 1.0f}; }
    BattleCore::Vector getRotation() const override { return {}; }

private:
    float x_;
};

// The manager's output stands the shake's offset away from the camera and comes back once it ends.
TEST(CameraShake, MovesTheManagersOutputUntilItEnds) {
    auto left = std::make_shared<StandingTarget>(-1.0f);
    auto right = std::make_shared<StandingTarget>(1.0f);
    BattleCameraManager manager(left, right, {}, {}, false);
    const auto position = [&manager] {
        float p[4], r[4], fov = 0.0f;
        manager.getCameraOutput(p, r, &fov);
        return BattleCore::Vector{p[0], p[1], p[2], p[3]};
    };
    // The camera's own eye, unshaken.
    const auto eye = [&manager] {
        const auto& m = manager.component.getMatrix();
        return BattleCore::Vector{m[3][0], m[3][1], m[3][2], 1.0f};
    };
    manager.update();
    manager.update();
    manager.startShake(8, 16);
    EXPECT_FLOAT_EQ(position().x - eye().x, 2.0f);
    EXPECT_FLOAT_EQ(position().y - eye().y, 1.0f);
    manager.update();
    EXPECT_EQ(manager.component.getShakeMatrix(), manager.shake().matrix());
    for (int step = 0; step < 40; ++step) manager.update();
    EXPECT_FALSE(manager.shake().isActive());
    EXPECT_FLOAT_EQ(position().x, eye().x);
    EXPECT_FLOAT_EQ(position().y, eye().y);
}

}  // namespace
