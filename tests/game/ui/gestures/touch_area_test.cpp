// The touch-area recogniser: fingers entering, staying in and leaving its area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/gestures/touch_area_recognizer.h"
#include "tests/game/ui/gestures/gesture_fixture.h"

namespace {

using gesture_testing::GestureTest;

// Follows fingers in and out of a 400 x 400 pixel area. The recogniser's three events go through
// Note() into one list, which keeps their order across kinds and fingers, and Take() hands that
// list over and empties it. A test injects a step, runs a frame and takes what that step produced.
class TouchAreaTest : public GestureTest {
protected:
    TouchAreaTest() {
        area = add<TouchAreaRecognizer>(GestureRect::FromPixels(0, 0, 400, 400));
        area->TouchEntered.Add([this](TouchAreaRecognizer&, GestureTouch& t) { Note("enter", t); });
        area->TouchStayed.Add([this](TouchAreaRecognizer&, GestureTouch& t) { Note("stay", t); });
        area->TouchExited.Add([this](TouchAreaRecognizer&, GestureTouch& t) { Note("exit", t); });
    }
    void Note(const char* what, const GestureTouch& touch) {
        events.push_back(std::string(what) + " " + std::to_string(touch.FingerId));
    }
    // The exchange leaves an empty list behind, so an expectation covers just the events since the
    // previous Take().
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::shared_ptr<TouchAreaRecognizer> area;
    std::vector<std::string> events;
};

TEST_F(TouchAreaTest, AFingerSlidingInEntersOnItsFirstMoveInsideStaysThenExitsOnLeavingOrLifting) {
    // Begins outside the area, so the touch produces no event until a move brings it in.
    down(0, 600, 600);
    frame();
    EXPECT_TRUE(Take().empty());
    move(0, 100, 100);
    frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"enter 0"}));
    move(0, 120, 100);
    frame();
    move(0, 140, 100);
    frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"stay 0", "stay 0"}));
    move(0, 600, 100);
    frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"exit 0"}));
    // The same touch comes back after its exit without being lifted, which shows that leaving does
    // not shut it out for good.
    move(0, 100, 100);
    frame();
    up(0);
    frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"enter 0", "exit 0"}));
}

TEST_F(TouchAreaTest, OfTwoFingersBeganTogetherOnlyTheFirstIsTakenAndALeavingOneDropsTheOther) {
    down(0, 100, 100);
    down(1, 200, 200);
    frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"enter 0"}));
    // Finger 1 was passed over when both began; its own small move inside is what brings it in.
    move(1, 210, 200);
    frame();
    // Every touch of the event reaches the area: the still finger stays, the moved one joins.
    EXPECT_EQ(Take(), (std::vector<std::string>{"stay 0", "enter 1"}));

    // Finger 1 leaves: the reset drops finger 0 as well, which comes back on its next move inside.
    move(1, 600, 200);
    frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"stay 0", "exit 1"}));
    EXPECT_TRUE(area->TrackedTouches.empty());
    // Finger 0 lay inside all along, yet after the reset it counts as new: its next move reports
    // "enter", not "stay".
    move(0, 110, 100);
    frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"enter 0"}));
}

}  // namespace
