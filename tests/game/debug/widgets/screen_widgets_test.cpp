// The stepped indicator and the active-state toggle, read from the animator log and the objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/debug/widgets/object_active_toggle.h"
#include "game/debug/widgets/stepped_indicator_view.h"
#include "game/debug/widgets/widget_names.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::Animator;
using platform::GameObject;
using platform::Image;
using platform::Ref;

// Keeps only the trigger calls, in firing order, and copies their names so the result stays valid
// after ClearCalls.
std::vector<std::string> Triggers(const Animator& animator) {
    std::vector<std::string> fired;
    for (const Animator::Call& call : animator.calls())
        if (call.kind == Animator::CallKind::Trigger) fired.emplace_back(call.name);
    return fired;
}

class ScreenWidgetsTest : public platform::testing::RuntimeTest {};

TEST_F(ScreenWidgetsTest, TheIndicatorSwapsItsSpriteAndFiresOnlyAboveStepOne) {
    const Ref<GameObject> object = GameObject::Create("Indicator");
    const Ref<Animator> animator = object->AddComponent<Animator>();
    const Ref<SteppedIndicatorView> view = object->AddComponent<SteppedIndicatorView>();
    view->Target = GameObject::Create("Image")->AddComponent<Image>();
    view->Target->setSprite("start");
    // Four sprites, so steps 0 to 3 are valid indices and the 9 in the table lies past the end.
    view->StepSprites = {"s0", "s1", "s2", "s3"};
    tick();
    struct Case {
        int step;
        const char* sprite;
        std::vector<std::string> fired;
    };
    // The rows share one view, so each starts from the step the row before left, and their order
    // matters. Going from 3 to 1 fires the down trigger but keeps "s3", since only steps above 1
    // change the sprite. Repeating 3, or moving from 1 to 0, fires nothing.
    const std::vector<Case> cases{
        {1, "start", {}},
        {3, "s3", {widget_names::kStepUpTrigger}},
        {3, "s3", {}},
        {1, "s3", {widget_names::kStepDownTrigger}},
        {0, "s3", {}},
        // Past the end of the list: sprite 0.
        {9, "s0", {widget_names::kStepUpTrigger}},
    };
    for (const Case& c : cases) {
        // Drops the triggers of the previous row, so each row is compared with its own calls only.
        animator->ClearCalls();
        view->SetStep(c.step);
        EXPECT_EQ(view->get_Step(), c.step);
        EXPECT_EQ(view->Target->sprite(), c.sprite) << c.step;
        EXPECT_EQ(Triggers(*animator), c.fired) << c.step;
    }
}

TEST_F(ScreenWidgetsTest, AnIndicatorWithoutSpritesRefusesAHighStepWithOneError) {
    const Ref<SteppedIndicatorView> view =
        GameObject::Create("Indicator")->AddComponent<SteppedIndicatorView>();
    // Step 1 is accepted without sprites. It is set before the capture starts, so the one error
    // counted below belongs to step 2.
    view->SetStep(1);
    platform::testing::LogCapture logs;
    view->SetStep(2);
    EXPECT_EQ(logs.count(platform::LogType::Error), 1u);
    // The refused step is not stored; the view keeps the last accepted one.
    EXPECT_EQ(view->get_Step(), 1);
}

TEST_F(ScreenWidgetsTest, TheToggleFlipsWithOrWithoutItsObjectAndShowsItsCompanions) {
    const Ref<ObjectActiveToggle> toggle = GameObject::Create("Toggle")->AddComponent<ObjectActiveToggle>();
    // The state begins as false and flips to true although no object is assigned yet, so the flag
    // is kept by the toggle itself and not read from the panel.
    toggle->Toggle();
    EXPECT_TRUE(toggle->get_State());
    toggle->Toggled = GameObject::Create("Panel");
    toggle->Companion = GameObject::Create("Companion");
    toggle->Companion->SetActive(false);
    toggle->Extra = GameObject::Create("Extra");
    toggle->Extra->SetActive(false);
    // A click flips true to false and switches the panel off, yet the companion is switched on: it
    // does not mirror the state. Extra stays hidden until ShowExtra is called.
    toggle->OnClicked();
    EXPECT_FALSE(toggle->get_State());
    EXPECT_FALSE(toggle->Toggled->activeSelf());
    EXPECT_TRUE(toggle->Companion->activeSelf());
    EXPECT_FALSE(toggle->Extra->activeSelf());
    // Submitting flips the state just as a click does, so the panel comes back.
    toggle->OnSubmitted();
    EXPECT_TRUE(toggle->Toggled->activeSelf());
    toggle->ShowExtra();
    EXPECT_TRUE(toggle->Extra->activeSelf());
}

}  // namespace
