/*
 * Drives panel animations, panel groups and the tweens beneath them by ticking a simulated clock
 * in fixed steps and reading anchors, alpha and completion counts. Panels get their hidden and
 * shown anchors from a settings component, and Play moves between the two sets. Tween state is
 * shared by the whole process, so the fixture clears it around each test. The easing curves are
 * checked separately as plain input and output pairs.
 */
#include "game/ui/animated_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/animated_panel_group.h"
#include "game/ui/panel_animation_settings.h"
#include "game/ui/panel_view.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vector2;

class AnimatedPanelTest : public platform::testing::RuntimeTest {
protected:
    AnimatedPanelTest() { platform::Tween::Clear(); }
    // Tweens are dropped before the base class tears the runtime down, so none is left running on
    // the test's objects.
    void TearDown() override {
        platform::Tween::Clear();
        RuntimeTest::TearDown();
    }
    // A panel whose hidden set lies below the screen and whose shown set fills it.
    Ref<AnimatedPanel> makePanel(const std::string& name, float duration) {
        Ref<GameObject> object = GameObject::Create(name);
        object->AddComponent<platform::RectTransform>();
        Ref<AnimatedPanel> panel = object->AddComponent<AnimatedPanel>();
        Ref<PanelAnimationSettings> settings = object->AddComponent<PanelAnimationSettings>();
        settings->Duration = duration;
        settings->HiddenAnchorMin = {0.0f, -1.0f};
        settings->HiddenAnchorMax = {1.0f, 0.0f};
        settings->ShownAnchorMin = {0.0f, 0.0f};
        settings->ShownAnchorMax = {1.0f, 1.0f};
        settings->StartFromCurrent = false;
        settings->Panel = panel.get();
        // Comes after the fields are filled because applying the settings is also when a fade gets
        // prepared; a later change to AnimateAlpha needs another call.
        panel->set_Settings(settings.get());
        return panel;
    }
    // With this step, tick(5, kStep) advances 0.5 seconds.
    static constexpr float kStep = 0.1f;
};

TEST_F(AnimatedPanelTest, PlayingInAlongYKeepsXAndEndsOnTheShownSet) {
    Ref<AnimatedPanel> panel = makePanel("Panel", 0.4f);
    // Axis 1 animates y alone. The x anchors go straight to 0 and 1, although the rectangle had
    // 0.25 and 0.75 before.
    panel->get_Settings()->Axis = 1;
    panel->Rect()->setAnchorMin({0.25f, 0.5f});
    panel->Rect()->setAnchorMax({0.75f, 0.5f});
    int completions = 0;
    panel->Play(false, [&](AnimatedPanel&) { ++completions; });
    for (int i = 0; i < 4; ++i) {
        tick(1, kStep);
        // Started from the hidden set, not from what the rectangle showed; x never animates.
        EXPECT_FLOAT_EQ(panel->Rect()->anchorMin().x, 0.0f);
        EXPECT_FLOAT_EQ(panel->Rect()->anchorMax().x, 1.0f);
    }
    // Four steps make 0.4 s, the nominal duration; the fifth takes the clock clearly past it, so
    // rounding in the sum cannot leave the animation unfinished.
    tick(1, kStep);
    EXPECT_NEAR(panel->Rect()->anchorMin().y, 0.0f, 1e-5f);
    EXPECT_NEAR(panel->Rect()->anchorMax().y, 1.0f, 1e-5f);
    EXPECT_EQ(completions, 1);
}

TEST_F(AnimatedPanelTest, AFadeWithoutAPreparedCanvasGroupStaysOffAndCompletesAfterTheDuration) {
    Ref<AnimatedPanel> panel = makePanel("Panel", 0.4f);
    panel->get_Settings()->AnimateAlpha = true;  // after the settings were applied: never prepared
    // Longer than the 0.5 s ticked below, so the single completion shows that the dropped fade is
    // not waited for.
    panel->get_Settings()->AlphaDuration = 1.0f;
    int completions = 0;
    panel->Play(false, [&](AnimatedPanel&) { ++completions; });
    // Play itself turns the flag off when no canvas group was prepared, and it does not add one.
    EXPECT_FALSE(panel->get_Settings()->AnimateAlpha);
    tick(5, kStep);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(panel->gameObject().GetComponent<platform::CanvasGroup>(), nullptr);
}

TEST_F(AnimatedPanelTest, APreparedFadeReachesTheHiddenAlphaWhenPlayingOut) {
    Ref<AnimatedPanel> panel = makePanel("Panel", 0.2f);
    panel->get_Settings()->AnimateAlpha = true;
    // Applying the same settings again, now with the flag on, is what creates the canvas group.
    panel->set_Settings(panel->get_Settings());
    ASSERT_NE(panel->Group(), nullptr);
    panel->Play(true);
    tick(5, kStep);
    EXPECT_FLOAT_EQ(panel->Group()->alpha, 0.0f);
}

TEST_F(AnimatedPanelTest, ANewPlayCancelsTheRunningOneWithoutItsCompletion) {
    Ref<AnimatedPanel> panel = makePanel("Panel", 0.4f);
    std::vector<std::string> completions;
    panel->Play(false, [&](AnimatedPanel&) { completions.push_back("in"); });
    // Stops at 0.2 s of 0.4 s, so the first animation is still running when the second begins. The
    // 0.6 s that follow would be enough for both to report.
    tick(2, kStep);
    panel->Play(true, [&](AnimatedPanel&) { completions.push_back("out"); });
    tick(6, kStep);
    EXPECT_EQ(completions, (std::vector<std::string>{"out"}));
}

TEST_F(AnimatedPanelTest, AGroupCallsBackOnceAfterItsSlowestMember) {
    Ref<AnimatedPanelGroup> group = GameObject::Create("Group")->AddComponent<AnimatedPanelGroup>();
    Ref<AnimatedPanel> fast = makePanel("Fast", 0.4f);
    Ref<AnimatedPanel> slow = makePanel("Slow", 0.8f);
    ASSERT_NE(group->Add(*fast), nullptr);
    ASSERT_NE(group->Add(*slow), nullptr);
    // Adding a member twice returns null and does not register it again.
    EXPECT_EQ(group->Add(*fast), nullptr);  // a member already
    int calls = 0;
    group->PlayAll(false, [&] { ++calls; });
    // At 0.5 s the fast panel (0.4 s) is done and the slow one (0.8 s) is not. Four more steps
    // reach 0.9 s, and the last ten show that the callback does not repeat.
    tick(5, kStep);
    EXPECT_EQ(calls, 0);
    tick(4, kStep);
    EXPECT_EQ(calls, 1);
    tick(10, kStep);
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimatedPanelTest, PlayWithoutSettingsDoesNotCallBack) {
    Ref<GameObject> object = GameObject::Create("Bare");
    object->AddComponent<platform::RectTransform>();
    Ref<AnimatedPanel> panel = object->AddComponent<AnimatedPanel>();
    bool called = false;
    panel->Play(false, [&](AnimatedPanel&) { called = true; });
    tick(5, kStep);
    EXPECT_FALSE(called);
}

TEST_F(AnimatedPanelTest, ACloneSuffixIsDroppedFromThePanelName) {
    // Only a suffix at the very end is removed; the second name has it in the middle and stays as
    // it is.
    EXPECT_EQ(GameObject::Create("Shop(Clone)")->AddComponent<PanelView>()->gameObject().name(), "Shop");
    EXPECT_EQ(GameObject::Create("Shop (Clone) x")->AddComponent<PanelView>()->gameObject().name(),
              "Shop (Clone) x");
}

struct EaseCase {
    int type;
    float t;
    float expected;
};
class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, CurvesMatchTheirFormulas) {
    EXPECT_NEAR(platform::Tween::Ease(GetParam().type, GetParam().t), GetParam().expected, 1e-5f);
}

// The pair for type 99 gives its input back, so an unknown type must act as a linear curve instead
// of failing.
INSTANTIATE_TEST_SUITE_P(Types, EaseTest,
                         ::testing::Values(EaseCase{1, 0.25f, 0.25f}, EaseCase{2, 0.5f, 0.75f},
                                           EaseCase{15, 1.0f / 3.0f, 0.5f}, EaseCase{18, 0.1f, 0.5f},
                                           EaseCase{18, 1.0f, 1.0f}, EaseCase{99, 0.3f, 0.3f}));

TEST_F(AnimatedPanelTest, ScaleTweensPingPongAndCancelSkipsCompletion) {
    Ref<GameObject> object = GameObject::Create("Pulse");
    // One ping-pong is a way out and a way back of 0.5 s each: scale 2 after five steps, 1 again
    // after ten, and then the tween is gone.
    platform::Tween::Scale(object->transform(), {2.0f, 2.0f, 2.0f}, 0.5f).setLoopPingPong(1);
    tick(5, kStep);
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 2.0f);
    tick(5, kStep);
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 1.0f);
    EXPECT_FALSE(platform::Tween::IsTweening(*object));

    bool completed = false;
    platform::Tween::Value(*object, 0.0f, 1.0f, 0.5f).setOnComplete([&] { completed = true; });
    platform::Tween::Cancel(*object);
    // Runs for 1.0 s, twice the tween's length, so a completion that survived the cancel would
    // have fired.
    tick(10, kStep);
    EXPECT_FALSE(completed);
}

}  // namespace
