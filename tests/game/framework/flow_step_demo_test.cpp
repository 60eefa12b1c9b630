/*
 * Plays FlowStepDemo frame by frame and checks where the mover stands, what the label counts and
 * when the pulse shows. The fixture wires the component before the first tick, so a test can still
 * change a field and have the first frame see it. One round lasts 5 s, or 20 frames: moves of 2 s
 * and 1 s, then a pulse and a wait of 1 s each. The step form is checked at exact frames, the
 * coroutine form by which values appear and in what order.
 */
#include "game/framework/flow_step_demo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/text.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Anchors at x = 0, 10 and 20, durations 2, 1 and 1, frames of 0.25 s.
class FlowStepDemoTest : public platform::testing::RuntimeTest {
protected:
    FlowStepDemoTest() {
        demo = GameObject::Create("Demo")->AddComponent<FlowStepDemo>();
        demo->StartAnchor = Anchor(0.0f);
        demo->MiddleAnchor = Anchor(10.0f);
        demo->EndAnchor = Anchor(20.0f);
        demo->Mover = GameObject::Create("Mover");
        demo->Pulse = GameObject::Create("Pulse");
        // A scale other than 1 makes the restore visible: the pulse shrinks it to 1 and must put
        // back 2.
        demo->Pulse->transform().setLocalScale({2, 2, 2});
        demo->Pulse->SetActive(false);
        demo->Label = demo->gameObject().AddComponent<platform::Text>();
    }
    static Ref<platform::Transform> Anchor(float x) {
        const Ref<GameObject> anchor = GameObject::Create("Anchor");
        anchor->transform().setPosition({x, 0, 0});
        return &anchor->transform();
    }
    float x() const { return demo->Mover->transform().position().x; }
    std::string Countdown(int seconds) const { return FlowStepDemo::kCountdownPrefix + std::to_string(seconds); }

    Ref<FlowStepDemo> demo;
};

TEST_F(FlowStepDemoTest, MovesCountsDownPulsesWaitsAndLoops) {
    tick();  // first move's clock 0.25
    // A quarter second of a 2 s move over 10 units: 0.25 / 2 * 10 = 1.25.
    EXPECT_FLOAT_EQ(x(), 1.25f);
    EXPECT_EQ(demo->Label->text(), Countdown(2));
    tick(3);  // 1 s: halfway, and the countdown's first poll
    EXPECT_FLOAT_EQ(x(), 5.0f);
    EXPECT_EQ(demo->Label->text(), Countdown(1));
    tick(4);  // 2 s
    EXPECT_FLOAT_EQ(x(), 10.0f);
    EXPECT_EQ(demo->Label->text(), Countdown(0));

    tick(4);  // the second move, started the frame after the group was done, reaches 1 s
    EXPECT_FLOAT_EQ(x(), 20.0f);
    EXPECT_FALSE(demo->Pulse->activeSelf());

    tick();
    EXPECT_TRUE(demo->Pulse->activeSelf());
    // The scale goes from 2 to 1 over four frames, so one frame takes off 0.25.
    EXPECT_FLOAT_EQ(demo->Pulse->transform().localScale().x, 1.75f);
    tick(3);  // shrunk to 1: the pulse ends, both objects hide, the pulse gets its scale back
    EXPECT_FALSE(demo->Pulse->activeSelf());
    EXPECT_FALSE(demo->Mover->activeSelf());
    EXPECT_FLOAT_EQ(demo->Pulse->transform().localScale().x, 2.0f);

    tick(4);  // the wait's 1 s
    EXPECT_TRUE(demo->Mover->activeSelf());
    EXPECT_FLOAT_EQ(x(), 0.0f);
    tick();  // the chain again
    EXPECT_FLOAT_EQ(x(), 1.25f);
    EXPECT_EQ(demo->Label->text(), Countdown(2));
    tick(7);
    EXPECT_FLOAT_EQ(x(), 10.0f);
}

TEST_F(FlowStepDemoTest, WithoutAnchorsNothingRuns) {
    // Taken away before the first tick, so the root never gets a step and the mover keeps x = 0.
    demo->EndAnchor = nullptr;
    tick(5);
    EXPECT_FLOAT_EQ(x(), 0.0f);
    EXPECT_FALSE(demo->root()->get_LastAdded());
}

TEST_F(FlowStepDemoTest, TheCoroutineFormPlaysTheSameRound) {
    demo->UseCoroutine = true;
    std::vector<std::string> texts;
    std::vector<float> stops;
    for (int frame = 0; frame < 60; ++frame) {
        tick();
        // Only changes are kept, so a value held for many frames fills one entry.
        if (texts.empty() || texts.back() != demo->Label->text()) texts.push_back(demo->Label->text());
        if (stops.empty() || stops.back() != x()) stops.push_back(x());
    }
    // The first entry is the text shown before the countdown writes 2, so the comparison starts at
    // the second.
    EXPECT_EQ(std::vector<std::string>(texts.begin() + 1, texts.begin() + 4),
              (std::vector<std::string>{Countdown(2), Countdown(1), Countdown(0)}));
    const auto seen = [&](float value) { return std::find(stops.begin(), stops.end(), value) != stops.end(); };
    EXPECT_TRUE(seen(5.0f));
    EXPECT_TRUE(seen(10.0f));
    EXPECT_TRUE(seen(20.0f));
    // Back at the start after the wait, and on the way again.
    const auto back = std::find(stops.begin() + 1, stops.end(), 0.0f);
    ASSERT_NE(back, stops.end());
    EXPECT_NE(back + 1, stops.end());
}

}  // namespace
