#include "game/ui/press_release_button.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/ui/graphic.h"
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
        button->get_onPress().AddListener(
            [this] { calls.push_back(button->pressed() ? "press while pressed" : "press while up"); });
        button->get_onRelease().AddListener(
            [this] { calls.push_back(button->pressed() ? "release while pressed" : "release while up"); });
    }
    platform::Ref<PressReleaseButton> button;
    std::vector<std::string> calls;
};

// Down and up through the event system, by a finger or by the mouse.
TEST_F(PressReleaseButtonTest, PressOnDownReleaseOnUpThenOneClick) {
    struct Pointer {
        const char* name;
        std::function<void()> down;
        std::function<void()> up;
    };
    const std::vector<Pointer> pointers{
        {"first finger", [] { platform::InputInjection::TouchDown(0, 640.0f, 360.0f); },
         [] { platform::InputInjection::TouchUp(0, 640.0f, 360.0f); }},
        {"another finger", [] { platform::InputInjection::TouchDown(4, 650.0f, 370.0f); },
         [] { platform::InputInjection::TouchUp(4, 650.0f, 370.0f); }},
        {"mouse", [] { platform::InputInjection::MouseDown(640.0f, 360.0f); },
         [] { platform::InputInjection::MouseUp(640.0f, 360.0f); }},
    };
    platform::Input::SetMouseAsTouch(true);
    for (const Pointer& pointer : pointers) {
        SCOPED_TRACE(pointer.name);
        calls.clear();
        pointer.down();
        tick();
        EXPECT_THAT(calls, ElementsAre("press while pressed"));
        pointer.up();
        tick();
        EXPECT_THAT(calls, ElementsAre("press while pressed", "release while up", "click"));
    }
}

TEST_F(PressReleaseButtonTest, TheEventsCanBeReplacedAndAnUpAwayStillReleases) {
    platform::UIEvent press;
    press.AddListener([this] { calls.push_back("new press"); });
    platform::UIEvent release;
    release.AddListener([this] { calls.push_back("new release"); });
    button->set_onPress(press);
    button->set_onRelease(release);
    platform::InputInjection::TouchDown(0, 640.0f, 360.0f);
    tick();
    platform::InputInjection::TouchUp(0, 100.0f, 100.0f);  // away from the button: no click
    tick();
    EXPECT_THAT(calls, ElementsAre("new press", "new release"));
}

}  // namespace
