/*
 * Sends taps, drags and presses into a small canvas and checks both the driver's text answer and
 * what the handlers really received. The fixture's driver is built with a callback that runs
 * tick(), so Tap, Drag and LongPress play out their frames before they return. Press and PressLong
 * only start a gesture; the host then alternates tick() and Step() until Step() returns false.
 * Buttons append to the shared string clicks and the pad to its recorder's log, so order and
 * repeats show up in one comparison.
 */
#include "platform/ui/ui_driver.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/rect_transform.h"
#include "tests/platform/core/runtime_fixture.h"
#include "tests/platform/ui/pointer_scene.h"

namespace platform {
namespace {

// What the event system tells a pad: each event with the pointer's position and the time.
class PadRecorder final : public Behaviour,
                          public IPointerDownHandler,
                          public IPointerUpHandler,
                          public IBeginDragHandler,
                          public IDragHandler,
                          public IEndDragHandler {
public:
    void OnPointerDown(PointerEventData& e) override {
        log += "down;";
        // Taken in the same callback as the log entry, so upAt - downAt is the held time that the
        // long-press test measures.
        downAt = Time::unscaledTime();
        pressedAt = e.position;
    }
    void OnPointerUp(PointerEventData&) override {
        log += "up;";
        upAt = Time::unscaledTime();
    }
    void OnBeginDrag(PointerEventData&) override { log += "begin;"; }
    void OnDrag(PointerEventData&) override { log += "drag;"; }
    void OnEndDrag(PointerEventData& e) override {
        log += "end;";
        endedAt = e.position;
    }
    std::string log;
    double downAt = -1.0;
    double upAt = -1.0;
    Vector2 pressedAt;
    Vector2 endedAt;
};

// A 1280 x 720 canvas with two stacked 200 x 100 buttons in its middle and a pad on the left.
class UiDriverTest : public testing::RuntimeTest {
protected:
    UiDriverTest() {
        canvas = testing::PointerScene();
        below = makeButton("Below", *canvas, {0.0f, 0.0f});
        // Created after Below with the same parent, size and position, so it is the later sibling
        // and takes the hit at their common centre.
        above = makeButton("Above", *canvas, {0.0f, 0.0f});
        // Spans x from 140 to 340 on the screen while the buttons span 540 to 740, so a gesture on
        // one does not meet the other.
        Ref<RectTransform> pad = makeRect("Pad", *canvas, {200.0f, 200.0f}, {-400.0f, 0.0f});
        recorder = pad->gameObject().AddComponent<PadRecorder>();
    }
    // Input state is static and outlives a fixture: one test ends with finger 0 still down, and
    // another expects a touch count of 0.
    ~UiDriverTest() override { Input::Reset(); }

    // Adds a Graphic to each rectangle so that the pointer has something to hit, even where no
    // handler sits on the object.
    Ref<RectTransform> makeRect(const std::string& name, Transform& parent, Vector2 size, Vector2 at) {
        Ref<RectTransform> rect = GameObject::Create(name)->AddComponent<RectTransform>();
        rect->SetParent(&parent, false);
        rect->setSizeDelta(size);
        rect->setAnchoredPosition(at);
        rect->gameObject().AddComponent<Graphic>();
        return rect;
    }
    Ref<Button> makeButton(const std::string& name, Transform& parent, Vector2 at) {
        Ref<Button> button =
            makeRect(name, parent, {200.0f, 100.0f}, at)->gameObject().AddComponent<Button>();
        // The name is captured by copy because the parameter may be bound to a temporary made from
        // a literal, which is gone by the time of the click.
        button->AddListener([this, name] { clicks += name + ";"; });
        return button;
    }

    // The callback is what lets the driver run frames by itself; the last test builds a driver
    // without one.
    UiDriver driver{[this] { tick(); }};
    Ref<RectTransform> canvas;
    Ref<Button> below;
    Ref<Button> above;
    Ref<PadRecorder> recorder;
    std::string clicks;
};

TEST_F(UiDriverTest, ATapReachesTheButtonThroughTheEventSystemOnce) {
    const int frame = Time::frameCount();
    const UiDriverResult result = driver.Tap("Canvas/Above");
    EXPECT_EQ(result.ToString(), "done");
    EXPECT_EQ(clicks, "Above;");
    // A down frame and an up frame, and the finger is up.
    EXPECT_EQ(Time::frameCount() - frame, 2);
    Vector2 at;
    // False means that finger 0 is not held; the position is only an output argument here.
    EXPECT_FALSE(InputInjection::FingerPosition(0, at));
}

TEST_F(UiDriverTest, ATapOnACoveredButtonNamesTheTopHitAndPressesNothing) {
    const int frame = Time::frameCount();
    EXPECT_EQ(driver.Tap("Canvas/Below").ToString(), "covered by Canvas/Above");
    EXPECT_EQ(clicks, "");
    // The refusal comes before the gesture starts, so no frame has passed.
    EXPECT_EQ(Time::frameCount(), frame);
}

// What counts is which object would handle the click, not which graphic is hit. Fill is 180 x 80
// over the centre of a 200 x 100 button, so it takes the hit in both halves of the test, until
// Inner is put on top of it.
TEST_F(UiDriverTest, AChildThatTakesTheHitForTheButtonDoesNotCoverIt) {
    // A fill with no handler of its own: the click goes up to the button.
    makeRect("Fill", above->transform(), {180.0f, 80.0f}, {0.0f, 0.0f});
    EXPECT_EQ(driver.Tap("Canvas/Above").ToString(), "done");
    EXPECT_EQ(clicks, "Above;");
    // A button inside takes the click itself: the outer one is covered.
    makeButton("Inner", above->transform(), {0.0f, 0.0f});
    EXPECT_EQ(driver.Tap("Canvas/Above").ToString(), "covered by Canvas/Above/Inner");
}

TEST_F(UiDriverTest, PathsThatNameNothingOrSomethingHiddenAnswerSo) {
    below->gameObject().SetActive(false);
    struct Row {
        const char* path;
        const char* answer;
    };
    const Row rows[] = {
        {"Canvas/Missing", "not found: Canvas/Missing"},
        {"Nowhere/Above", "not found: Nowhere/Above"},
        {"", "not found: "},
        {"Canvas/Above[1]", "not found: Canvas/Above[1]"},
        {"Canvas/Below", "inactive: Canvas/Below"},
        {"Below", "inactive: Below"},
        // The first active one of the name anywhere starts a path that is not from a root.
        {"Above", "done"},
        {"/Canvas/Above", "done"},
        {"Canvas/Above[0]", "done"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(UiDriver::Check(row.path).ToString(), row.answer) << row.path;
        EXPECT_EQ(driver.Tap(row.path).ToString(), row.answer) << row.path;
    }
    // Three rows answer "done" and each path went to both Check and Tap. Three clicks instead of
    // six show that Check presses nothing.
    EXPECT_EQ(clicks, "Above;Above;Above;");
}

TEST_F(UiDriverTest, AnIndexCountsTheActiveSiblingsOfThatName) {
    Ref<RectTransform> list = makeRect("List", *canvas, {100.0f, 300.0f}, {400.0f, 0.0f});
    Ref<Button> first = makeButton("Item", *list, {0.0f, 100.0f});
    Ref<Button> hidden = makeButton("Item", *list, {0.0f, 0.0f});
    Ref<Button> third = makeButton("Item", *list, {0.0f, -100.0f});
    // With the middle one inactive, the third child becomes Item[1], not Item[2]. PathOf counts
    // the same way and leaves the index off for the first, so its paths can be given back to
    // Resolve.
    hidden->gameObject().SetActive(false);
    EXPECT_EQ(UiDriver::Resolve("Canvas/List/Item"), &first->gameObject());
    EXPECT_EQ(UiDriver::Resolve("Canvas/List/Item[1]"), &third->gameObject());
    EXPECT_EQ(UiDriver::PathOf(third->gameObject()), "Canvas/List/Item[1]");
    EXPECT_EQ(UiDriver::PathOf(first->gameObject()), "Canvas/List/Item");
    EXPECT_EQ(UiDriver::PathOf(canvas->gameObject()), "Canvas");
    EXPECT_EQ(driver.Tap("Canvas/List/Item[1]").ToString(), "done");
    EXPECT_EQ(clicks, "Item;");
}

TEST_F(UiDriverTest, ADragArrivesAsBeginDragsAndEndOverTheOffset) {
    // The pad's centre on the screen: (640 - 400, 360).
    EXPECT_EQ(driver.Drag("Canvas/Pad", 60.0f, -30.0f).ToString(), "done");
    std::string expected = "down;begin;";
    // One drag event for each of the driver's drag frames, so the expected log follows the
    // constant.
    for (int i = 0; i < UiDriver::kDragFrames; ++i) expected += "drag;";
    // The up event reaches the pad before the end of the drag.
    EXPECT_EQ(recorder->log, expected + "up;end;");
    EXPECT_EQ(recorder->pressedAt, Vector2(240.0f, 360.0f));
    // The offset is added to the press point in screen pixels with y upwards: 240 + 60 and 360 -
    // 30.
    EXPECT_EQ(recorder->endedAt, Vector2(300.0f, 330.0f));
}

// The time is rounded up to whole frames: 1.1 seconds is 4.4 frames, so the finger is held for
// five, or 1.25 seconds. Zero and negative times give the minimum of one frame.
TEST_F(UiDriverTest, ALongPressIsHeldForItsSeconds) {
    // Frames of a quarter second: held from the down frame to the up frame, at least one frame.
    const struct {
        float seconds;
        double held;
    } rows[] = {{0.0f, 0.25}, {0.25f, 0.25}, {1.0f, 1.0}, {1.1f, 1.25}, {-3.0f, 0.25}};
    for (const auto& row : rows) {
        recorder->log.clear();
        EXPECT_EQ(driver.LongPress("Canvas/Pad", row.seconds).ToString(), "done");
        // A finger that stays in place starts no drag, so neither begin nor end is logged.
        EXPECT_EQ(recorder->log, "down;up;");
        EXPECT_DOUBLE_EQ(recorder->upAt - recorder->downAt, row.held) << row.seconds;
    }
}

TEST_F(UiDriverTest, AHostThatTicksItselfStepsTheGesture) {
    // A finger held by the host's own script keeps its id; the driver takes the next one.
    InputInjection::TouchDown(0, 10.0f, 10.0f);
    EXPECT_EQ(driver.Press("Canvas/Above").ToString(), "done");
    EXPECT_TRUE(driver.busy());
    int frames = 0;
    do {
        // The frame has to run before Step: the first tick delivers the down, Step lifts the
        // finger, and the second tick delivers the up and with it the click. Step therefore
        // returns true once and then false.
        tick();
        ++frames;
    } while (driver.Step());
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(clicks, "Above;");
    Vector2 at;
    EXPECT_TRUE(InputInjection::FingerPosition(0, at));
    EXPECT_FALSE(InputInjection::FingerPosition(1, at));
    // A new gesture while one is under way lifts the old finger first.
    EXPECT_EQ(driver.PressLong("Canvas/Pad", 5.0f).ToString(), "done");
    tick();
    EXPECT_EQ(driver.Press("Canvas/Above").ToString(), "done");
    tick();
    EXPECT_TRUE(driver.Step());
    tick();
    EXPECT_FALSE(driver.Step());
    EXPECT_EQ(recorder->log, "down;up;");
    EXPECT_EQ(clicks, "Above;Above;");
}

TEST_F(UiDriverTest, WithoutAnEventSystemNothingIsInjected) {
    GameObject::Find("EventSystem")->SetActive(false);
    EXPECT_EQ(driver.Tap("Canvas/Above").ToString(), "no event system");
    EXPECT_EQ(Input::touchCount(), 0);
    UiDriver untimed;
    // It throws even while the event system is off, so the lack of a callback is noticed before
    // the "no event system" answer is given.
    EXPECT_THROW(untimed.Tap("Canvas/Above"), std::logic_error);
}

}  // namespace
}  // namespace platform
