/*
 * Injects touches, mouse buttons and keys and checks what Input reports frame by frame. Injection
 * only queues a change; AdvanceFrame makes it visible, sets the phases and clears what lasted a
 * single frame, so each test alternates the two. Input is static and shared by the tests, hence
 * the resets around each one. One test lets the runtime's tick do the advancing, and a separate
 * one covers the screen's dpi setting.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include "platform/core/runtime.h"
#include "platform/core/screen.h"

namespace {

using platform::Input;
using platform::InputInjection;
using platform::TouchPhase;

class InputTest : public testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    // Mouse-as-touch is switched off by its own call. Left on, it would make a held button count
    // as a touch in a later test that expects none.
    void TearDown() override {
        Input::Reset();
        Input::SetMouseAsTouch(false);
    }
    static void frame() { Input::AdvanceFrame(1.0f / 60.0f); }
};

TEST_F(InputTest, AFingerBeginsMovesStaysAndEndsOneFrameAtATime) {
    InputInjection::TouchDown(0, 100.0f, 50.0f);
    EXPECT_EQ(Input::touchCount(), 0) << "nothing changes before the frame";
    frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    InputInjection::TouchMove(0, 110.0f, 40.0f);
    frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Deltas are measured from the previous frame's position: 110 - 100 = 10 and 40 - 50 = -10.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition.x, 10.0f);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition.y, -10.0f);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaTime, 1.0f / 60.0f);
    frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary) << "held without news";
    // The delta falls back to zero instead of repeating the last movement.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition.x, 0.0f);
    InputInjection::TouchUp(0);
    frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // TouchUp carries no position, so the ended touch keeps the last one known, and it stays
    // listed for this one frame.
    EXPECT_EQ(Input::GetTouch(0).position.x, 110.0f);
    frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, FingersKeepTheOrderTheyWentDownAndCancelIsItsOwnPhase) {
    InputInjection::TouchDown(3, 1.0f, 1.0f);
    InputInjection::TouchDown(1, 2.0f, 2.0f);
    frame();
    ASSERT_EQ(Input::touchCount(), 2);
    // The index follows the order of pressing, not the finger id: finger 3 went down first and
    // sits at index 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    InputInjection::TouchCancel(3);
    frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0) << "out of range: an empty touch";
}

TEST_F(InputTest, TheMouseButtonAndItsTouch) {
    InputInjection::MouseDown(5.0f, 6.0f);
    frame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::touchCount(), 0) << "not a touch unless asked";
    // The option is turned on while the button is already held. The touch then appears as Moved
    // rather than Began, because the press belongs to an earlier frame.
    Input::SetMouseAsTouch(true);
    InputInjection::MouseMove(9.0f, 6.0f);
    frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::mousePosition().x, 9.0f);
    InputInjection::MouseUp(9.0f, 6.0f);
    frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

// The touch follows the button that went down first; another button pressed meanwhile changes only
// its own state.
TEST_F(InputTest, TheRightButtonIsATouchOfItsOwnAndOtherButtonsLeaveItAlone) {
    Input::SetMouseAsTouch(true);
    // The last argument picks the button; without it, MouseDown presses button 0.
    InputInjection::MouseDown(5.0f, 6.0f, 1);
    frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).mouseButton, 1);
    InputInjection::MouseDown(5.0f, 6.0f, 0);
    frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    ASSERT_EQ(Input::touchCount(), 1);
    // The left press neither adds a second touch nor restarts the first, which still belongs to
    // button 1.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).mouseButton, 1);
    // Releasing the right button ends the touch even though the left is still held; the touch is
    // not passed on to it.
    InputInjection::MouseUp(5.0f, 6.0f, 1);
    frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_TRUE(Input::GetMouseButton(0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    frame();
    EXPECT_EQ(Input::touchCount(), 0) << "the left button went down while the right was the touch";
    InputInjection::MouseUp(5.0f, 6.0f, 0);
    InputInjection::MouseDown(5.0f, 6.0f, 7);  // no such button: ignored
    frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_FALSE(Input::GetMouseButtonDown(-1));
}

TEST_F(InputTest, KeysAreDownAndUpForOneFrameAndHeldBetween) {
    InputInjection::KeyDown("space");
    frame();
    EXPECT_TRUE(Input::GetKeyDown("space"));
    EXPECT_TRUE(Input::GetKey("space"));
    frame();
    // The down flag lasts one frame, while GetKey stays true until the release.
    EXPECT_FALSE(Input::GetKeyDown("space"));
    EXPECT_TRUE(Input::GetKey("space"));
    InputInjection::KeyUp("space");
    frame();
    EXPECT_TRUE(Input::GetKeyUp("space"));
    EXPECT_FALSE(Input::GetKey("space"));
}

TEST_F(InputTest, ThePlayerLoopAdvancesTheInputOncePerFrame) {
    // Don't call frame() here: tick advances the input itself, and a second advance would turn
    // Began into Stationary before the check.
    platform::Runtime runtime;
    InputInjection::TouchDown(0, 1.0f, 1.0f);
    runtime.tick(0.02f);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    runtime.tick(0.02f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    // The touch reports the step given to tick, 0.02, not the fixture's 1/60.
    EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaTime, 0.02f);
}

// The value is static and no fixture resets it, so the first check needs a dpi that nobody has set
// yet. The final zero puts that state back for a repeated run.
TEST(Screen, DpiIsZeroUntilSetAndRefusesNegativeValues) {
    EXPECT_EQ(platform::Screen::dpi(), 0.0f);
    platform::Screen::SetDpi(326.0f);
    platform::Screen::SetDpi(-1.0f);
    // The negative value was ignored, leaving 326; zero, by contrast, is accepted below.
    EXPECT_EQ(platform::Screen::dpi(), 326.0f);
    platform::Screen::SetDpi(0.0f);
    EXPECT_EQ(platform::Screen::dpi(), 0.0f);
}

}  // namespace
