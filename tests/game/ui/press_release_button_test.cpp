/*
 * Checks when a button that reports press and release separately fires its events, and in which
 * order relative to the ordinary click. Injected touches and mouse buttons go through the event
 * system, with a frame after each so that down and up are handled apart. The listeners write into
 * one shared log, which is compared as a whole, so a missing, extra or misplaced call fails the
 * test.
 */
#include "game/ui/press_release_button.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_handlers.h"
#include "tests/game/ui/touch_screen_fixture.h"

namespace {

using ::testing::ElementsAre;

class PressReleaseButtonTest : public TouchScreenTest {
protected:
    PressReleaseButtonTest() {
        const auto rect = MakeRect("Hold", *root, {200.0f, 100.0f});
        rect->gameObject().AddComponent<platform::Graphic>();
        button = rect->gameObject().AddComponent<PressReleaseButton>();
        button->AddListener([this] { calls.push_back("click"); });
        // The text is chosen when the event fires, so the log also tells whether the pressed state
        // had already changed. On a press it must be set beforehand, and on a release it must be
        // cleared beforehand.
        button->get_onPress().AddListener(
            [this] { calls.push_back(button->pressed() ? "press while pressed" : "press while up"); });
        button->get_onRelease().AddListener(
            [this] { calls.push_back(button->pressed() ? "release while pressed" : "release while up"); });
    }
    platform::Ref<PressReleaseButton> button;
    std::vector<std::string> calls;
};

// Down and up through the event system, by a finger or by a mouse button. Only the left button (or a
// finger) presses and clicks the button itself; the events come whatever the button.
TEST_F(PressReleaseButtonTest, PressOnDownReleaseOnUpThenOneClick) {
    // One way of pressing, with the log expected after each half. The log is not cleared between
    // down and up, so afterUp repeats the entries of afterDown.
    struct Pointer {
        const char* name;
        std::function<void()> down;
        std::function<void()> up;
        std::vector<std::string> afterDown;
        std::vector<std::string> afterUp;
    };
    const std::vector<std::string> tapDown{"press while pressed"};
    const std::vector<std::string> tapUp{"press while pressed", "release while up", "click"};
    // The right button's press still raises both events, but the button never enters its pressed
    // state and no click follows.
    const std::vector<Pointer> pointers{
        {"first finger", [] { platform::InputInjection::TouchDown(0, 640.0f, 360.0f); },
         [] { platform::InputInjection::TouchUp(0, 640.0f, 360.0f); }, tapDown, tapUp},
        {"another finger", [] { platform::InputInjection::TouchDown(4, 650.0f, 370.0f); },
         [] { platform::InputInjection::TouchUp(4, 650.0f, 370.0f); }, tapDown, tapUp},
        {"left button", [] { platform::InputInjection::MouseDown(640.0f, 360.0f); },
         [] { platform::InputInjection::MouseUp(640.0f, 360.0f); }, tapDown, tapUp},
        {"right button", [] { platform::InputInjection::MouseDown(640.0f, 360.0f, 1); },
         [] { platform::InputInjection::MouseUp(640.0f, 360.0f, 1); }, {"press while up"},
         {"press while up", "release while up"}},
    };
    platform::Input::SetMouseAsTouch(true);
    for (const Pointer& pointer : pointers) {
        SCOPED_TRACE(pointer.name);
        // Each pointer starts with an empty log; otherwise the calls of the one before would be
        // compared too.
        calls.clear();
        pointer.down();
        tick();
        EXPECT_EQ(calls, pointer.afterDown);
        pointer.up();
        tick();
        EXPECT_EQ(calls, pointer.afterUp);
    }
}

// A handler beside the button reads which button pressed.
TEST_F(PressReleaseButtonTest, HandlersTellTheMouseButton) {
    // Sits on the same object as the button and implements the handler interfaces itself, so it
    // receives the same pointer events and can note the button number that the log leaves out.
    struct Recorder : platform::Behaviour, platform::IPointerDownHandler, platform::IPointerUpHandler {
        void OnPointerDown(platform::PointerEventData& data) override { seen.push_back(data.button); }
        void OnPointerUp(platform::PointerEventData& data) override { seen.push_back(data.button); }
        std::vector<platform::PointerEventData::InputButton> seen;
    };
    const platform::Ref<Recorder> recorder = button->gameObject().AddComponent<Recorder>();
    platform::Input::SetMouseAsTouch(true);
    // The injected numbers 1, 2 and 0 arrive as Right, Middle and Left, each seen twice, on the
    // way down and up. The left button comes last and accounts for the one click in the log.
    for (const int b : {1, 2, 0}) {
        platform::InputInjection::MouseDown(640.0f, 360.0f, b);
        tick();
        platform::InputInjection::MouseUp(640.0f, 360.0f, b);
        tick();
    }
    using B = platform::PointerEventData::InputButton;
    EXPECT_THAT(recorder->seen, ElementsAre(B::Right, B::Right, B::Middle, B::Middle, B::Left, B::Left));
    EXPECT_THAT(calls, ::testing::Contains("click").Times(1));
}

TEST_F(PressReleaseButtonTest, TheEventsCanBeReplacedAndAnUpAwayStillReleases) {
    platform::UIEvent press;
    press.AddListener([this] { calls.push_back("new press"); });
    platform::UIEvent release;
    release.AddListener([this] { calls.push_back("new release"); });
    // Setting an event replaces it together with its listeners. The fixture's entries such as
    // "press while pressed" must therefore be absent, leaving only the new ones.
    button->set_onPress(press);
    button->set_onRelease(release);
    platform::InputInjection::TouchDown(0, 640.0f, 360.0f);
    tick();
    // The button spans x 540 to 740 and y 310 to 410. The release still goes to it because the
    // press began there.
    platform::InputInjection::TouchUp(0, 100.0f, 100.0f);  // away from the button: no click
    tick();
    EXPECT_THAT(calls, ElementsAre("new press", "new release"));
}

}  // namespace
