/*
 * Checks a controller that starts one animation through a component, moves its time along and
 * fades a layer weight in and out. A recording subclass of the component answers kOk or kMissing
 * from a set of known animations and logs the play and weight calls it gets. Tests drive the
 * controller with setAnimation, setCurrentLayer, restart and update, then compare its getters with
 * those logs. Construction on layer 10 already sends one weight, so tests that count later weights
 * first clear the log or note its size.
 */
#include "presentation/swing_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "presentation/animation_component.h"

namespace {

using external_component::CAnimationComponent;

// A component that knows some animations of the set "002" and logs the calls the controller makes.
class SwingComponent : public CAnimationComponent {
public:
    struct Play {
        std::string set;
        std::string name;
        int layer;
        float frame;
    };
    struct Weight {
        int layer;
        float weight;
    };

    SwingComponent() : CAnimationComponent(2, 12) {}

    // The call is logged before the lookup, so a start that fails still leaves an entry in plays.
    int playAnimation(const std::string& set, const std::string& name, int layer, float frame) override {
        plays.push_back({set, name, layer, frame});
        return known.count(set + "/" + name) != 0 ? kOk : kMissing;
    }
    // Accepts any layer and weight, so with this component a fade is never held back by a refused
    // call.
    int setLayerTargetWeight(int layer, float weight) override {
        weights.push_back({layer, weight});
        return kOk;
    }

    // Keys are "set/name", for example "002/swing_a". The set starts empty, so starts fail until a
    // test inserts a key.
    std::set<std::string> known;
    std::vector<Play> plays;
    std::vector<Weight> weights;
};

class SwingControllerTest : public testing::Test {
protected:
    // The tests expect this layer as the literal 10 in the logs and the one above it as 11, so
    // they also pin the constant's value.
    static constexpr uint32_t kBase = SwingController::kFighterBaseLayer;

    std::shared_ptr<SwingComponent> component_ = std::make_shared<SwingComponent>();
};

TEST_F(SwingControllerTest, ConstructionGivesTheBaseLayerFullWeight) {
    // The 1.0 goes to the component's base layer only. The controller's own weight() is the fade
    // of the layer above and still reads 0.
    SwingController swing(component_, kBase);
    ASSERT_EQ(component_->weights.size(), 1u);
    EXPECT_EQ(component_->weights[0].layer, 10);
    EXPECT_EQ(component_->weights[0].weight, 1.0f);
    EXPECT_TRUE(swing.isStopped());
    EXPECT_TRUE(swing.isBound());
    EXPECT_EQ(swing.currentLayer(), kBase);
    EXPECT_EQ(swing.weight(), 0.0f);
    EXPECT_TRUE(swing.animationName().empty());
    EXPECT_EQ(swing.currentTime(), 0.0f);
}

TEST_F(SwingControllerTest, RestartStartsTheAnimationOnTheBaseLayerAtTheStartTime) {
    component_->known.insert("002/swing_a");
    SwingController swing(component_, kBase);
    swing.setAnimation("swing_a", 5.0f, 30.0f, false);
    // Moves off the base layer first, so that the last check shows restart itself going back to
    // it.
    swing.setCurrentLayer(kBase + 1);
    swing.restart();

    ASSERT_EQ(component_->plays.size(), 1u);
    EXPECT_EQ(component_->plays[0].set, "002");
    EXPECT_EQ(component_->plays[0].name, "swing_a");
    EXPECT_EQ(component_->plays[0].layer, 10);
    EXPECT_EQ(component_->plays[0].frame, 5.0f);
    EXPECT_FALSE(swing.isStopped());
    EXPECT_EQ(swing.currentTime(), 5.0f);
    EXPECT_EQ(swing.currentLayer(), kBase);
}

// As the fighter has it: no name is ever set, so the start finds nothing and the controller stays
// stopped at time 0.
TEST_F(SwingControllerTest, RestartThatFindsNoAnimationStaysStopped) {
    SwingController swing(component_, kBase);
    // The start time 7 must not show up in currentTime: it is taken over only when the component
    // accepts the start.
    swing.setAnimation("", 7.0f, 10.0f, true);
    swing.restart();
    ASSERT_EQ(component_->plays.size(), 1u);
    EXPECT_TRUE(swing.isStopped());
    EXPECT_EQ(swing.currentTime(), 0.0f);
}

TEST_F(SwingControllerTest, UpdatePosesAtTheCurrentTimeThenAdvances) {
    struct Case {
        const char* label;
        bool loop;
        float dt;
        int updates;
        float expectedTime;
    };
    // The range is 10 to 20. Held: 14, 18, then 22 is cut to 20 and stays. Looping: 14, 18, then
    // 22 goes to 10 and not to 12, as the excess is dropped; a fourth step gives 14.
    const Case cases[] = {
        {"within the range", false, 2.0f, 3, 16.0f},    {"reaching the end exactly", false, 5.0f, 2, 20.0f},
        {"held at the end", false, 4.0f, 5, 20.0f},     {"looping back to the start", true, 4.0f, 3, 10.0f},
        {"looping after a wrap", true, 4.0f, 4, 14.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto component = std::make_shared<SwingComponent>();
        component->known.insert("002/swing");
        SwingController swing(component, kBase);
        swing.setAnimation("swing", 10.0f, 20.0f, c.loop);
        swing.restart();
        for (int i = 0; i < c.updates; ++i) {
            const float before = swing.currentTime();
            swing.update(c.dt);
            // The frame sent is the time before the step. This also holds at the end: in the held
            // case the fourth update must send 20, since the third sent 18.
            EXPECT_EQ(component->plays.back().frame, before);
            EXPECT_EQ(component->plays.back().layer, 10);
        }
        EXPECT_EQ(swing.currentTime(), c.expectedTime);
    }
}

TEST_F(SwingControllerTest, FadingInReachesFullWeightAfterEightUnitStepsAndStaysThere) {
    SwingController swing(component_, kBase);
    swing.setCurrentLayer(kBase + 1);
    // Drops the weight sent at construction, so that the log holds fade steps on layer 11 alone.
    component_->weights.clear();
    for (int i = 1; i <= 8; ++i) {
        swing.update(1.0f);
        EXPECT_FLOAT_EQ(swing.weight(), 0.125f * static_cast<float>(i));
    }
    EXPECT_EQ(swing.weight(), 1.0f);
    ASSERT_EQ(component_->weights.size(), 8u);
    for (const SwingComponent::Weight& w : component_->weights) EXPECT_EQ(w.layer, 11);
    EXPECT_EQ(component_->weights.back().weight, 1.0f);

    // Already at its limit: not sent again.
    for (int i = 0; i < 3; ++i) swing.update(1.0f);
    EXPECT_EQ(swing.weight(), 1.0f);
    EXPECT_EQ(component_->weights.size(), 8u);
}

TEST_F(SwingControllerTest, FadingOutReturnsToZeroWithoutOvershoot) {
    SwingController swing(component_, kBase);
    swing.setCurrentLayer(kBase + 1);
    for (int i = 0; i < 8; ++i) swing.update(1.0f);
    ASSERT_EQ(swing.weight(), 1.0f);

    // Choosing the base layer turns the fade around, but the falling weight still goes to layer
    // 11, as the last checks show.
    swing.setCurrentLayer(kBase);
    component_->weights.clear();
    // A unit of time is worth 0.125: 1 - 3 * 0.125 = 0.625. The next step would take off 1.25 and
    // stops at 0. The third finds the weight at its limit and sends nothing, hence two entries.
    swing.update(3.0f);
    EXPECT_FLOAT_EQ(swing.weight(), 0.625f);
    swing.update(10.0f);
    EXPECT_EQ(swing.weight(), 0.0f);
    swing.update(1.0f);
    ASSERT_EQ(component_->weights.size(), 2u);
    EXPECT_EQ(component_->weights[1].layer, 11);
    EXPECT_EQ(component_->weights[1].weight, 0.0f);
}

TEST_F(SwingControllerTest, ABackwardStepKeepsTheWeightInRange) {
    SwingController swing(component_, kBase);
    swing.setCurrentLayer(kBase + 1);
    swing.update(1.0f);
    // The fade is still rising here, so a negative step lowers it: 0.125 - 20 * 0.125 is below 0
    // and is cut to 0. Both limits must hold in either direction.
    swing.update(-20.0f);
    EXPECT_EQ(swing.weight(), 0.0f);
}

TEST_F(SwingControllerTest, NonFiniteStepChangesNothing) {
    component_->known.insert("002/swing");
    SwingController swing(component_, kBase);
    swing.setAnimation("swing", 0.0f, 20.0f, false);
    swing.restart();
    // Must follow restart, which would set the current layer back to the base and leave no fade to
    // watch.
    swing.setCurrentLayer(kBase + 1);
    swing.update(1.0f);
    const size_t plays = component_->plays.size();
    const size_t weights = component_->weights.size();
    // Infinity would otherwise run the time to its end and the weight to a limit, and NaN would
    // spread into both, since comparisons with it are false.
    for (float dt : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                     -std::numeric_limits<float>::infinity()}) {
        swing.update(dt);
        EXPECT_EQ(swing.currentTime(), 1.0f);
        EXPECT_EQ(swing.weight(), 0.125f);
    }
    EXPECT_EQ(component_->plays.size(), plays);
    EXPECT_EQ(component_->weights.size(), weights);
}

TEST_F(SwingControllerTest, EndedComponentMakesRestartAndUpdateDoNothing) {
    // A component of its own, not the fixture's, so that the reset below drops the last owner. The
    // expired weak pointer proves that the controller does not keep the component alive.
    auto component = std::make_shared<SwingComponent>();
    component->known.insert("002/swing");
    SwingController swing(component, kBase);
    swing.setAnimation("swing", 3.0f, 20.0f, false);
    swing.setCurrentLayer(kBase + 1);
    const std::weak_ptr<SwingComponent> watch = component;
    component.reset();
    ASSERT_TRUE(watch.expired());

    EXPECT_FALSE(swing.isBound());
    swing.restart();
    swing.update(1.0f);
    EXPECT_TRUE(swing.isStopped());
    EXPECT_EQ(swing.currentTime(), 0.0f);
    EXPECT_EQ(swing.weight(), 0.0f);
    // The layer keeps its value, so restart gives up before it would go back to the base layer.
    EXPECT_EQ(swing.currentLayer(), kBase + 1);
}

TEST_F(SwingControllerTest, WithoutComponentNothingIsBound) {
    SwingController swing(nullptr, kBase);
    EXPECT_FALSE(swing.isBound());
    swing.restart();
    swing.update(1.0f);
    EXPECT_TRUE(swing.isStopped());
}

// A layer the component cannot address as an int is never handed to it.
TEST_F(SwingControllerTest, LayersBeyondTheComponentsRangeAreNotAddressed) {
    // The value is above the largest int, so a plain cast would turn it into a negative layer.
    // Even the weight normally sent at construction must be missing.
    const uint32_t huge = std::numeric_limits<uint32_t>::max();
    SwingController swing(component_, huge);
    swing.restart();
    swing.setCurrentLayer(huge);
    swing.update(1.0f);
    EXPECT_TRUE(component_->plays.empty());
    EXPECT_TRUE(component_->weights.empty());
    EXPECT_EQ(swing.currentTime(), 0.0f);
}

// The engine's component before a skeleton is bound: starts fail and the weight stays 0.
TEST_F(SwingControllerTest, UnboundComponentLeavesTheControllerStopped) {
    auto component = std::make_shared<CAnimationComponent>(2, 12);
    SwingController swing(component, kBase);
    swing.restart();
    for (int i = 0; i < 4; ++i) swing.update(1.0f);
    // isBound tells only that the component object exists, not that it can play anything.
    EXPECT_TRUE(swing.isBound());
    EXPECT_TRUE(swing.isStopped());
    EXPECT_EQ(swing.weight(), 0.0f);
}

}  // namespace
