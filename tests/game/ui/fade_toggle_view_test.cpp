#include "game/ui/fade_toggle_view.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

class FadeToggleViewTest : public platform::testing::RuntimeTest {
protected:
    Ref<FadeToggleView> View() {
        const Ref<GameObject> root = GameObject::Create("Toggle");
        const Ref<FadeToggleView> view = root->AddComponent<FadeToggleView>();
        view->mainObject = GameObject::Create("Main");
        view->secondObject = GameObject::Create("Second")->AddComponent<platform::Text>();
        view->thirdObject = GameObject::Create("Third")->AddComponent<platform::Text>();
        view->canvasGroup = root->AddComponent<platform::CanvasGroup>();
        view->messagePanel = GameObject::Create("Panel")->AddComponent<MessagePanel>();
        view->messagePanel->innerObject = GameObject::Create("Inner");
        view->messagePanel->messageText = view->messagePanel->innerObject->AddComponent<platform::Text>();
        view->Bind(std::make_shared<ScreenModel>());
        return view;
    }
};

TEST_F(FadeToggleViewTest, TheSecondPartIsSkippedOnlyTheFirstTimeOnADevice) {
    const Ref<FadeToggleView> first = View();
    first->ShowWithSkip();
    EXPECT_TRUE(first->mainObject->activeSelf());
    EXPECT_FALSE(first->secondObject->gameObject().activeSelf());
    EXPECT_FALSE(first->messagePanel->innerObject->activeSelf());
    EXPECT_TRUE(first->seenFlag()->get_Value());
    first->ShowWithSkip();
    EXPECT_TRUE(first->secondObject->gameObject().activeSelf());
    // Another view reads the stored flag.
    const Ref<FadeToggleView> later = View();
    later->ShowWithSkip();
    EXPECT_TRUE(later->secondObject->gameObject().activeSelf());
}

TEST_F(FadeToggleViewTest, FadingInStartsFromZeroAndHidingSwitchesEveryPartOff) {
    const Ref<FadeToggleView> view = View();
    bool done = false;
    view->Fade(true, [&done] { done = true; });
    EXPECT_EQ(view->canvasGroup->alpha, 0.0f);
    platform::Tween::Step(1.0f);
    EXPECT_EQ(view->canvasGroup->alpha, 1.0f);
    EXPECT_TRUE(done);

    view->ShowMessage("Round 1");
    EXPECT_TRUE(view->messagePanel->gameObject().activeSelf());
    EXPECT_EQ(view->messagePanel->messageText->text(), "Round 1");
    view->HideAll();
    EXPECT_FALSE(view->mainObject->activeSelf());
    EXPECT_FALSE(view->secondObject->gameObject().activeSelf());
    EXPECT_FALSE(view->thirdObject->gameObject().activeSelf());
    EXPECT_FALSE(view->messagePanel->gameObject().activeSelf());
}

}  // namespace
