// The fade panel, the toggle switch, the text-enable view and the goal counter.
#include <gtest/gtest.h>

#include <string>

#include "game/screens/menu/fade_panel.h"
#include "game/screens/menu/menu_names.h"
#include "game/screens/menu/progress_counter_view.h"
#include "game/screens/menu/text_enable_view.h"
#include "game/screens/menu/toggle_switch.h"
#include "game/services/sound_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Tween state is static and outlives a test, so it is cleared both before and after every case.
// Without that, a tween left over from one test would be stepped or counted by the next.
class MenuWidgetsTest : public platform::testing::RuntimeTest {
protected:
    MenuWidgetsTest() { platform::Tween::Clear(); }
    ~MenuWidgetsTest() override { platform::Tween::Clear(); }

    // The panel and its CanvasGroup share one object, so a tween looked up through
    // Group->gameObject() belongs to the panel's own object. The active state is set last, once
    // Group and its alpha are in place.
    Ref<FadePanel> Panel(bool active, float alpha) {
        const Ref<GameObject> object = GameObject::Create("Backdrop");
        const Ref<FadePanel> panel = object->AddComponent<FadePanel>();
        panel->Group = object->AddComponent<platform::CanvasGroup>();
        panel->Group->alpha = alpha;
        object->SetActive(active);
        return panel;
    }
};

TEST_F(MenuWidgetsTest, AFadeOutOfAnInactivePanelRunsFromItsAlphaAndLeavesItInactive) {
    const Ref<FadePanel> panel = Panel(false, 0.6f);
    panel->FadeShow(false);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    // The tween has to exist although its object is inactive, so the fade out cannot depend on the
    // panel being switched on.
    ASSERT_TRUE(platform::Tween::IsTweening(panel->Group->gameObject()));
    platform::Tween::Step(panel->FadeOutTime / 2);
    EXPECT_GT(panel->Group->alpha, 0.0f);
    EXPECT_LT(panel->Group->alpha, 0.6f);
    // The two steps add up to one and a half times FadeOutTime, so the tween is certainly past its
    // end and its completion has run.
    platform::Tween::Step(panel->FadeOutTime);
    EXPECT_FLOAT_EQ(panel->Group->alpha, 0.0f);
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(MenuWidgetsTest, AFadeInCutShortByAFadeOutEndsInactiveAtZero) {
    const Ref<FadePanel> panel = Panel(false, 0.0f);
    EXPECT_EQ(panel->FadeInTime, 1.25f);
    EXPECT_EQ(panel->Ease, 17);
    panel->FadeShow(true);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    platform::Tween::Step(0.3f);
    // The alpha reached after 0.3 s of a 1.25 s fade depends on the ease, so it is measured here
    // instead of being worked out.
    const float reached = panel->Group->alpha;
    EXPECT_GT(reached, 0.0f);
    panel->FadeShow(false);
    // One tween means the fade out replaced the running fade in. With two, both would write the
    // same alpha and the fade in could finish later.
    EXPECT_EQ(platform::Tween::TweensOf(panel->Group->gameObject()).size(), 1u);
    platform::Tween::Step(0.001f);  // from the alpha reached, not from 1
    EXPECT_NEAR(panel->Group->alpha, reached, 0.01f);
    // Five seconds is well beyond the fade in's 1.25 s as well, so a fade in that was still alive
    // would also have completed by now.
    platform::Tween::Step(5.0f);
    EXPECT_FLOAT_EQ(panel->Group->alpha, 0.0f);
    EXPECT_FALSE(panel->gameObject().activeSelf());  // the fade-in's completion never ran
}

TEST_F(MenuWidgetsTest, TheSwitchStartsOffAndDrivesItsFourBehavioursByTheToggle) {
    const Ref<ToggleSwitch> toggleSwitch = GameObject::Create("Switch")->AddComponent<ToggleSwitch>();
    toggleSwitch->Switch = GameObject::Create("Toggle")->AddComponent<platform::Toggle>();
    // The toggle is switched on before Init, so the off state read afterwards must come from Init
    // and not from the toggle's default.
    toggleSwitch->Switch->setIsOn(true);
    toggleSwitch->OnBehaviourA = GameObject::Create("OnA")->AddComponent<platform::Image>();
    toggleSwitch->OffBehaviourA = GameObject::Create("OffA")->AddComponent<platform::Image>();
    toggleSwitch->OffBehaviourB = GameObject::Create("OffB")->AddComponent<platform::Image>();  // OnB unset
    toggleSwitch->Init();
    EXPECT_FALSE(toggleSwitch->Switch->isOn());
    EXPECT_EQ(toggleSwitch->Switch->toggleTransition, platform::Toggle::Transition::None);
    EXPECT_FALSE(toggleSwitch->OnBehaviourA->enabled());
    EXPECT_TRUE(toggleSwitch->OffBehaviourA->enabled());
    EXPECT_TRUE(toggleSwitch->OffBehaviourB->enabled());

    // No method of the switch is called here. The change reaches the behaviours through the
    // listener it put on the toggle, and the unset fourth one must not stop the others.
    toggleSwitch->Switch->setIsOn(true);
    EXPECT_TRUE(toggleSwitch->OnBehaviourA->enabled());
    EXPECT_FALSE(toggleSwitch->OffBehaviourA->enabled());
    EXPECT_FALSE(toggleSwitch->OffBehaviourB->enabled());

    // The toggle sits on an object of its own and this reference keeps it reachable after the
    // switch is gone. DestroyImmediate finishes before it returns, so the count can be read at
    // once; a listener left behind would call into a destroyed component.
    const Ref<platform::Toggle> toggle = toggleSwitch->Switch;
    platform::Object::DestroyImmediate(&toggleSwitch->gameObject());
    EXPECT_EQ(toggle->listenerCount(), 0u);
}

TEST_F(MenuWidgetsTest, TheTextEnableViewWritesTheTextAndSwitchesItsTarget) {
    const Ref<TextEnableView> view = GameObject::Create("View")->AddComponent<TextEnableView>();
    view->Label = GameObject::Create("Label")->AddComponent<platform::Text>();
    view->Target = GameObject::Create("Target")->AddComponent<platform::Image>();
    view->Set("Ready", false);
    EXPECT_EQ(view->Label->text(), "Ready");
    EXPECT_FALSE(view->Target->enabled());
}

TEST_F(MenuWidgetsTest, TheCounterShowsCurrentAgainstTargetAndCompletesOnce) {
    SoundManager::get_Instance();
    const Ref<ProgressCounterView> counter = GameObject::Create("Counter")->AddComponent<ProgressCounterView>();
    counter->CounterText = GameObject::Create("Text")->AddComponent<platform::Text>();
    counter->Group = counter->gameObject().AddComponent<platform::CanvasGroup>();
    counter->Target = 5;
    counter->SetProgress(3);
    EXPECT_EQ(counter->CounterText->text(), "3/5");

    // A cue that cannot be found is logged as this fixed text followed by the cue's name, which
    // makes the log line the sign that the cue was asked for.
    const std::string cueLine = std::string(SoundManager::kMissingCueText) + MenuNames::kCompletionCue;
    int done = 0;
    {
        platform::testing::LogCapture log;
        counter->PlayCompletion([&] { ++done; });
        EXPECT_TRUE(log.contains(cueLine));
    }
    // Half of the time gives half of each change: the alpha has gone from 1 to 0.5 and the scale
    // from 1 to 1.5 on its way to 2.
    platform::Tween::Step(counter->CompletionTime / 2);
    EXPECT_NEAR(counter->Group->alpha, 0.5f, 0.01f);
    EXPECT_NEAR(counter->transform().localScale().x, 1.5f, 0.01f);
    // This step overshoots the end by half of CompletionTime. The callback must still run once and
    // the scale must hold at 2.
    platform::Tween::Step(counter->CompletionTime);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(counter->transform().localScale().x, 2.0f, 0.01f);

    // A second call is ignored as a whole: it asks for no cue, drops its own callback and does not
    // repeat the first one.
    int second = 0;
    platform::testing::LogCapture log;
    counter->PlayCompletion([&] { ++second; });
    platform::Tween::Step(5.0f);
    EXPECT_FALSE(log.contains(cueLine));
    EXPECT_EQ(second, 0);
    EXPECT_EQ(done, 1);
}

}  // namespace
