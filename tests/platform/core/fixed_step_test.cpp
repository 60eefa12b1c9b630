// The player loop's fixed-step pass, Application::isPlaying's test switch and Signal::clear.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/application.h"
#include "platform/core/behaviour.h"
#include "platform/core/signal.h"
#include "platform/core/time.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::Ref;

// Each fixed step records the fixed clock as seen from inside the step, so the list gives both the
// number of steps and their times.
class Stepper : public platform::Behaviour {
public:
    std::vector<double> fixedTimes;
    int updatesAfterSteps = 0;

protected:
    void FixedUpdate() override { fixedTimes.push_back(platform::Time::fixedTime()); }
    // Copies the step count instead of adding to it. If a frame's steps ran after Update, the copy
    // would lag behind the list.
    void Update() override { updatesAfterSteps = static_cast<int>(fixedTimes.size()); }
};

using FixedStepTest = platform::testing::RuntimeTest;

TEST_F(FixedStepTest, FixedUpdateRunsOncePerWholeStepOfScaledTimeBeforeUpdate) {
    Ref<Stepper> stepper = platform::GameObject::Create("Stepper")->AddComponent<Stepper>();
    platform::Time::setFixedDeltaTime(0.25f);
    struct Case {
        float frame;
        float scale;
        std::size_t steps;
    };
    // Scaled time 0.3, 0.6, 0.75 (half of 0.3 more), 1.75: steps end at 0.25; 0.5; 0.75; 1, 1.25, 1.5, 1.75.
    for (const Case c :
         {Case{0.3f, 1.0f, 1}, Case{0.3f, 1.0f, 2}, Case{0.3f, 0.5f, 3}, Case{1.0f, 1.0f, 7}}) {
        // Set before the tick so that this frame is already scaled. 0.3f is stored slightly above
        // 0.3, so the third total does not fall short of the 0.75 boundary.
        platform::Time::setTimeScale(c.scale);
        tick(1, c.frame);
        // Counts run on across frames: going from 3 to 7 means the last frame alone ran four
        // steps.
        EXPECT_EQ(stepper->fixedTimes.size(), c.steps);
        EXPECT_EQ(stepper->updatesAfterSteps, static_cast<int>(c.steps));
    }
    EXPECT_DOUBLE_EQ(stepper->fixedTimes.front(), 0.25);
    EXPECT_DOUBLE_EQ(platform::Time::fixedTime(), 1.75);
}

TEST_F(FixedStepTest, ALongFrameCatchesUpABoundedNumberOfSteps) {
    Ref<Stepper> stepper = platform::GameObject::Create("Stepper")->AddComponent<Stepper>();
    // At a step of 0.02, 100 seconds would take 5000 steps. The fixed clock must still end level
    // with the frame clock, leaving no backlog for the next frame.
    tick(1, 100.0f);
    EXPECT_LE(stepper->fixedTimes.size(), 16u);
    EXPECT_DOUBLE_EQ(platform::Time::fixedTime(), platform::Time::time());
    platform::Time::setFixedDeltaTime(0.0f);  // refused
    EXPECT_FLOAT_EQ(platform::Time::fixedDeltaTime(), 0.02f);
}

TEST_F(FixedStepTest, IsPlayingFollowsTheRuntimeUnlessATestChoosesIt) {
    EXPECT_TRUE(platform::Application::isPlaying());
    platform::Application::setIsPlayingOverride(false);
    EXPECT_FALSE(platform::Application::isPlaying());
    // An empty optional removes the override, whereas false is itself an override.
    platform::Application::setIsPlayingOverride(std::nullopt);
    EXPECT_TRUE(platform::Application::isPlaying());
}

TEST(SignalTest, ClearDisconnectsEveryHandler) {
    platform::Signal<int> signal;
    int calls = 0;
    signal.connect([&](int) { ++calls; });
    signal.connect([&](int) { ++calls; });
    signal.clear();
    signal.emit(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(signal.size(), 0u);
    // A cleared signal can be used again: only the new handler runs, so the count is 1 and not 3.
    signal.connect([&](int) { ++calls; });
    signal.emit(1);
    EXPECT_EQ(calls, 1);
}

}  // namespace
