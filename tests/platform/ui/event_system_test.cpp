/*
 * Feeds touches into the input layer and checks which object the event system picks and which
 * pointer events that object receives, in order. The fixtures stack up: the base one puts two
 * overlapping buttons on the scene's canvas and gathers their clicks in a string, the next adds
 * rectangles whose recorder component writes to a shared log, and two parameterized fixtures run
 * tables of gestures and of canvas orders. Touches are injected first and take effect in the
 * following tick, so a down and an up need a tick each. The recorder's log is static and outlives
 * a test, so a fixture or test that reads it has to clear it before sending events.
 */
#include "platform/ui/event_system.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_raycast_filter.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "tests/platform/core/runtime_fixture.h"
#include "tests/platform/ui/pointer_scene.h"

namespace platform {
namespace {

// Two overlapping 200 x 100 buttons in the middle of a 1280 x 720 canvas.
class EventSystemTest : public testing::RuntimeTest {
protected:
    // The order of creation matters: "Above" is the later sibling and so lies on top of "Below".
    // Both are centred on (640, 360) and cover x 540 to 740 and y 310 to 410.
    EventSystemTest() {
        canvas = testing::PointerScene();
        below = makeButton("Below", *canvas);
        above = makeButton("Above", *canvas);
    }
    // Builds a rectangle centred in its parent, with a Graphic for the raycast to hit and a Button
    // to take the click. The size and position come after SetParent because the anchored position
    // is relative to the parent. The listener copies the name, since the reference parameter is
    // gone by the time a click arrives.
    Ref<Button> makeButton(const std::string& name, Transform& parent) {
        Ref<RectTransform> rect = GameObject::Create(name)->AddComponent<RectTransform>();
        rect->SetParent(&parent, false);
        rect->setSizeDelta({200.0f, 100.0f});
        rect->setAnchoredPosition({0.0f, 0.0f});
        rect->gameObject().AddComponent<Graphic>();
        Ref<Button> button = rect->gameObject().AddComponent<Button>();
        button->AddListener([this, name] { clicks += name + ";"; });
        return button;
    }
    // Input state is reached through static calls and is not owned by the fixture, so a finger
    // left down here would still be down in the next test.
    ~EventSystemTest() override { Input::Reset(); }
    // Down and up go into separate frames, so the event system sees a press and then a release at
    // the same point. Finger 0 is used, and it is free again when this returns.
    void tap(float x, float y) {
        InputInjection::TouchDown(0, x, y);
        tick();
        InputInjection::TouchUp(0, x, y);
        tick();
    }
    Ref<RectTransform> canvas;
    Ref<Button> below;
    Ref<Button> above;
    // Grows by "<name>;" per click and is not cleared between taps, so a later expectation in the
    // same test includes the earlier clicks.
    std::string clicks;
};

// Both buttons lie under the first point, yet one click is logged. The second point is outside x
// 540 to 740 and y 310 to 410, so the string stays as it was.
TEST_F(EventSystemTest, AClickReachesTheLaterSiblingOnly) {
    tap(640.0f, 360.0f);
    EXPECT_EQ(clicks, "Above;");
    tap(100.0f, 100.0f);  // nothing there
    EXPECT_EQ(clicks, "Above;");
}

// The group sits on "Above" itself and takes it out of the raycast, so the tap lands on the button
// behind it.
TEST_F(EventSystemTest, AGroupThatDoesNotBlockRaycastsLetsTheClickThrough) {
    above->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
    tap(640.0f, 360.0f);
    EXPECT_EQ(clicks, "Below;");
}

TEST_F(EventSystemTest, AGraphicThatIsNoRaycastTargetPassesTheTouchToTheOneBelow) {
    above->gameObject().GetComponent<Graphic>()->setRaycastTarget(false);
    tap(640.0f, 360.0f);
    EXPECT_EQ(clicks, "Below;");
}

// "Panel" is the last sibling on the canvas, so "Kept" is over both fixture buttons. With
// ignoreParentGroups on, the panel's blocksRaycasts = false does not reach "Kept" and it takes the
// tap. With it off, the panel's setting applies to "Kept" too, and the tap falls through to
// "Above".
TEST_F(EventSystemTest, AGroupThatIgnoresItsParentsKeepsItsChildHitUnderAGroupThatLetsTouchesThrough) {
    Ref<RectTransform> panel = GameObject::Create("Panel")->AddComponent<RectTransform>();
    panel->SetParent(canvas.get(), false);
    panel->setSizeDelta({400.0f, 200.0f});
    panel->setAnchoredPosition({0.0f, 0.0f});
    panel->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Ref<Button> kept = makeButton("Kept", *panel);
    Ref<CanvasGroup> own = kept->gameObject().AddComponent<CanvasGroup>();
    own->ignoreParentGroups = true;
    tap(640.0f, 360.0f);
    EXPECT_EQ(clicks, "Kept;");
    own->ignoreParentGroups = false;
    tap(640.0f, 360.0f);
    EXPECT_EQ(clicks, "Kept;Above;");
}

// The mask is 100 wide around x 590, so it shows x 540 to 640. "Clipped" spans x 540 to 740: a tap
// at 600 is inside both, while one at 700 is inside the button's rectangle but cut off by the
// mask, so "Above" gets it.
TEST_F(EventSystemTest, AMaskClipsTheButtonsBelowIt) {
    Ref<RectTransform> mask = GameObject::Create("Mask")->AddComponent<RectTransform>();
    mask->SetParent(canvas.get(), false);
    mask->setSizeDelta({100.0f, 100.0f});
    mask->setAnchoredPosition({-50.0f, 0.0f});  // the left half of the buttons
    mask->gameObject().AddComponent<RectMask2D>();
    Ref<Button> clipped = makeButton("Clipped", *mask);
    // The parent's centre is 50 left of the canvas centre, so an offset of +50 brings the button
    // back to x 640.
    clipped->transform().setLocalPosition({50.0f, 0.0f, 0.0f});  // centred on the canvas like the others
    tap(600.0f, 360.0f);
    EXPECT_EQ(clicks, "Clipped;");
    tap(700.0f, 360.0f);  // outside the mask
    EXPECT_EQ(clicks, "Clipped;Above;");
}

// A button that is not interactable still stops the touch: "Below" gets no click either. This
// differs from blocksRaycasts, which lets the touch through.
TEST_F(EventSystemTest, ANonInteractableButtonGetsNoClick) {
    above->setInteractable(false);
    tap(640.0f, 360.0f);
    EXPECT_EQ(clicks, "");
    // Switched back on so that the second tap tests the group's flag alone.
    above->setInteractable(true);
    above->gameObject().AddComponent<CanvasGroup>()->interactable = false;
    tap(640.0f, 360.0f);
    EXPECT_EQ(clicks, "");
}

TEST_F(EventSystemTest, AClickNeedsTheUpOnTheSameButton) {
    InputInjection::TouchDown(0, 640.0f, 360.0f);
    tick();
    InputInjection::TouchUp(0, 100.0f, 100.0f);
    tick();
    EXPECT_EQ(clicks, "");
    // The raycast lists covered objects as well, so both buttons are reported although a click
    // would go to the top one.
    EXPECT_EQ(EventSystem::RaycastAll({640.0f, 360.0f}).size(), 2u);
}

// Topmost first: a later sibling's subtree over an earlier one, a child over its parent, at any depth.
TEST_F(EventSystemTest, RaycastHitsComeTopmostFirstInHierarchyOrder) {
    // Drawn depth first, the tree gives Below, Above, A, A1, A1a, B, B1. The expected hits are
    // that sequence reversed. The buttons share one centre and size, so all seven are under the
    // point.
    Ref<Button> a = makeButton("A", *canvas);
    Ref<Button> a1 = makeButton("A1", a->transform());
    makeButton("A1a", a1->transform());
    Ref<Button> b = makeButton("B", *canvas);
    makeButton("B1", b->transform());
    std::string order;
    std::vector<RaycastResult> hits;
    EventSystem::RaycastAll({640.0f, 360.0f}, hits);
    for (const RaycastResult& hit : hits) order += hit.gameObject->name() + ";";
    EXPECT_EQ(order, "B1;B;A1a;A1;A;Above;Below;");
    EXPECT_EQ(EventSystem::RaycastAll({640.0f, 360.0f}).size(), hits.size());
}

// Writes every pointer event it takes as "<event>:<object>;" into one shared log.
class Recorder final : public Behaviour,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
public:
    // Shared by all recorders, so events sent to different objects appear in one sequence.
    static std::string log;
    // Holds a copy of the data per event, at the same index as the event's entry in the log. The
    // handlers get a reference, so a copy is needed to keep the values as they were at that
    // moment.
    static std::vector<PointerEventData> seen;
    void OnPointerDown(PointerEventData& e) override { note("down", e); }
    void OnPointerUp(PointerEventData& e) override { note("up", e); }
    void OnPointerClick(PointerEventData& e) override { note("click", e); }
    void OnBeginDrag(PointerEventData& e) override { note("begin", e); }
    void OnDrag(PointerEventData& e) override { note("drag", e); }
    void OnEndDrag(PointerEventData& e) override { note("end", e); }

private:
    void note(const char* event, const PointerEventData& e) {
        log += std::string(event) + ":" + gameObject().name() + ";";
        seen.push_back(e);
    }
};
std::string Recorder::log;
std::vector<PointerEventData> Recorder::seen;

// Refuses every point left of a screen x.
class LeftCut final : public Behaviour, public ICanvasRaycastFilter {
public:
    float cut = 0.0f;
    // A point exactly on the cut is accepted. The camera is ignored, so the comparison is made on
    // the x of the point as given.
    bool IsRaycastLocationValid(const Vector2& point, const Camera*) const override { return point.x >= cut; }
};

// Rectangles with recorders on a canvas: "Pad" (400 x 200, centred) with "Knob" (100 x 100, centred)
// as its child; "Side" (100 x 100) far to the right.
class PointerEventTest : public EventSystemTest {
protected:
    // The base constructor has already placed its two buttons, so "Pad" is a later sibling and
    // covers them. Pad spans x 440 to 840 and y 260 to 460, Knob x 590 to 690 and y 310 to 410,
    // and Side x 1090 to 1190. The taps in the tests below rely on these edges.
    PointerEventTest() {
        Recorder::log.clear();
        Recorder::seen.clear();
        pad = makeRect("Pad", *canvas, {400.0f, 200.0f}, {0.0f, 0.0f});
        knob = makeRect("Knob", *pad, {100.0f, 100.0f}, {0.0f, 0.0f});
        side = makeRect("Side", *canvas, {100.0f, 100.0f}, {500.0f, 0.0f});
    }
    // Without a recorder the rectangle can still be hit by the raycast but handles no event
    // itself, which lets a test see where the event goes instead.
    Ref<RectTransform> makeRect(const std::string& name, Transform& parent, Vector2 size, Vector2 at,
                                bool recorder = true) {
        Ref<RectTransform> rect = GameObject::Create(name)->AddComponent<RectTransform>();
        rect->SetParent(&parent, false);
        rect->setSizeDelta(size);
        rect->setAnchoredPosition(at);
        rect->gameObject().AddComponent<Graphic>();
        if (recorder) rect->gameObject().AddComponent<Recorder>();
        return rect;
    }
    Ref<RectTransform> pad;
    Ref<RectTransform> knob;
    Ref<RectTransform> side;
};

// One finger's script: a step per frame.
struct Step {
    // Cancel ends this finger's touch, while Reset clears the input as a whole. Neither uses x and
    // y.
    enum Kind { Down, Move, Up, Cancel, Reset } kind;
    float x = 0.0f;
    float y = 0.0f;
};

struct Gesture {
    // Also becomes the test's name suffix, so it has to be unique in the table and made of
    // characters GoogleTest accepts in a name.
    const char* name;
    std::vector<Step> steps;
    const char* log;
};

class PointerGestureTest : public PointerEventTest, public ::testing::WithParamInterface<Gesture> {};

// Finger 3 plays the whole script with one tick per step. Each table row gets a fresh fixture, so
// the log starts empty.
TEST_P(PointerGestureTest, SendsTheEventsInOrder) {
    for (const Step& step : GetParam().steps) {
        switch (step.kind) {
            case Step::Down:
                InputInjection::TouchDown(3, step.x, step.y);
                break;
            case Step::Move:
                InputInjection::TouchMove(3, step.x, step.y);
                break;
            case Step::Up:
                InputInjection::TouchUp(3, step.x, step.y);
                break;
            case Step::Cancel:
                InputInjection::TouchCancel(3);
                break;
            case Step::Reset:
                Input::Reset();
                break;
        }
        tick();
    }
    EXPECT_EQ(Recorder::log, GetParam().log);
}

// The first drag frame sends both begin and drag. A release sends up, then click if the finger is
// still over the pressed object, then end if a drag was running. The wobble moves (6, 5), about
// 7.8 pixels, and stays a tap. At x 1140 the finger is over Side, so Knob gets up and end but no
// click. A cancel or a reset also sends up without a click, and the second reset adds nothing. A
// press on empty space has no target, so moving onto Knob later sends nothing.
INSTANTIATE_TEST_SUITE_P(
    Gestures, PointerGestureTest,
    ::testing::Values(
        Gesture{"Tap", {{Step::Down, 640, 360}, {Step::Up, 640, 360}}, "down:Knob;up:Knob;click:Knob;"},
        Gesture{"TapOnTheParentBesideTheChild",
                {{Step::Down, 480, 360}, {Step::Up, 480, 360}},
                "down:Pad;up:Pad;click:Pad;"},
        // The drag threshold is 10 pixels: reached, not passed.
        Gesture{"NinePixelsIsNoDrag",
                {{Step::Down, 640, 360}, {Step::Move, 649, 360}, {Step::Up, 649, 360}},
                "down:Knob;up:Knob;click:Knob;"},
        Gesture{"TenPixelsBeginADrag",
                {{Step::Down, 640, 360}, {Step::Move, 640, 370}, {Step::Up, 640, 370}},
                "down:Knob;begin:Knob;drag:Knob;up:Knob;click:Knob;end:Knob;"},
        Gesture{"ElevenPixelsBeginADrag",
                {{Step::Down, 640, 360}, {Step::Move, 651, 360}, {Step::Up, 651, 360}},
                "down:Knob;begin:Knob;drag:Knob;up:Knob;click:Knob;end:Knob;"},
        Gesture{"AWobbleBelowTheThresholdIsNoDrag",
                {{Step::Down, 640, 360}, {Step::Move, 646, 365}, {Step::Up, 646, 365}},
                "down:Knob;up:Knob;click:Knob;"},
        Gesture{
            "DragAndReleaseOnTheSameObject",
            {{Step::Down, 620, 360}, {Step::Move, 640, 360}, {Step::Move, 660, 360}, {Step::Up, 660, 360}},
            "down:Knob;begin:Knob;drag:Knob;drag:Knob;up:Knob;click:Knob;end:Knob;"},
        Gesture{
            "AHeldFingerDoesNotDrag",
            {{Step::Down, 620, 360}, {Step::Move, 640, 360}, {Step::Move, 640, 360}, {Step::Up, 640, 360}},
            "down:Knob;begin:Knob;drag:Knob;up:Knob;click:Knob;end:Knob;"},
        Gesture{"DraggedOffTheObjectNoClick",
                {{Step::Down, 640, 360}, {Step::Move, 1140, 360}, {Step::Up, 1140, 360}},
                "down:Knob;begin:Knob;drag:Knob;up:Knob;end:Knob;"},
        Gesture{"ReleasedOverAnotherObjectNoClick",
                {{Step::Down, 640, 360}, {Step::Up, 1140, 360}},
                "down:Knob;up:Knob;"},
        Gesture{"Cancelled",
                {{Step::Down, 640, 360}, {Step::Move, 700, 360}, {Step::Cancel}},
                "down:Knob;begin:Knob;drag:Knob;up:Knob;end:Knob;"},
        Gesture{"InputResetWhileHeld",
                {{Step::Down, 640, 360}, {Step::Reset}, {Step::Reset}},
                "down:Knob;up:Knob;"},
        Gesture{
            "PressOnNothing", {{Step::Down, 100, 100}, {Step::Move, 640, 360}, {Step::Up, 640, 360}}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The raycast hits "Plain", which has no handler, so the event climbs to its parent Knob. A
// disabled recorder does not count as a handler, so after the switch the search climbs on to Pad.
TEST_F(PointerEventTest, TheNearestHandlerUpTheHierarchyTakesTheEvent) {
    Ref<RectTransform> plain = makeRect("Plain", *knob, {50.0f, 50.0f}, {0.0f, 0.0f}, false);
    tap(640.0f, 360.0f);
    EXPECT_EQ(Recorder::log, "down:Knob;up:Knob;click:Knob;");
    knob->gameObject().GetComponent<Recorder>()->setEnabled(false);
    Recorder::log.clear();
    tap(640.0f, 360.0f);
    EXPECT_EQ(Recorder::log, "down:Pad;up:Pad;click:Pad;");
}

TEST_F(PointerEventTest, ADragTakenAboveThePressEndsThePressWithoutAClick) {
    // A button that only clicks, inside a pad that drags (a list item in a scroll view).
    Ref<RectTransform> item = makeRect("Item", *pad, {100.0f, 100.0f}, {-150.0f, 0.0f}, false);
    Ref<Button> button = item->gameObject().AddComponent<Button>();
    // Hides the fixture's string of the same name inside this test and counts this button's clicks
    // alone.
    int clicks = 0;
    button->AddListener([&] { ++clicks; });
    InputInjection::TouchDown(0, 490.0f, 360.0f);
    tick();
    EXPECT_TRUE(button->pressed());
    // A move of 30 pixels passes the threshold but stays on the item, which spans x 440 to 540.
    // The press therefore ends because Pad took the drag, not because the finger left the button.
    InputInjection::TouchMove(0, 520.0f, 360.0f);
    tick();
    EXPECT_FALSE(button->pressed());
    InputInjection::TouchUp(0, 490.0f, 360.0f);
    tick();
    EXPECT_EQ(clicks, 0);
    // Pad gets no down or up: the button took the press, and that press was over before the finger
    // lifted. The tap that follows shows the button still clicks normally.
    EXPECT_EQ(Recorder::log, "begin:Pad;drag:Pad;end:Pad;");
    tap(490.0f, 360.0f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventTest, TheEventDataFollowsThePointer) {
    InputInjection::TouchDown(2, 620.0f, 350.0f);
    tick();
    InputInjection::TouchMove(2, 700.0f, 380.0f);
    tick();
    // Dragged over "Side": the object under the pointer changes, the drag's object does not.
    knob->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
    // Knob no longer blocks raycasts here, yet it keeps receiving the drag it began.
    InputInjection::TouchMove(2, 1140.0f, 360.0f);
    tick();
    InputInjection::TouchUp(2, 1140.0f, 360.0f);
    tick();
    // Fatal on a mismatch, so the fixed indexes into the recorded events below are known to exist:
    // 0 is down, 1 begin, 2 and 3 the two drags.
    ASSERT_EQ(Recorder::log, "down:Knob;begin:Knob;drag:Knob;drag:Knob;up:Knob;end:Knob;");
    const PointerEventData& down = Recorder::seen[0];
    EXPECT_EQ(down.pointerId, 2);
    EXPECT_EQ(down.pressPosition, Vector2(620.0f, 350.0f));
    EXPECT_EQ(down.pointerEnter.get(), &knob->gameObject());
    EXPECT_EQ(down.pressEventCamera.get(), nullptr);
    const PointerEventData& drag = Recorder::seen[2];
    EXPECT_EQ(drag.position, Vector2(700.0f, 380.0f));
    // The delta is the movement since the previous frame: 700 - 620 = 80 and 380 - 350 = 30.
    EXPECT_EQ(drag.delta, Vector2(80.0f, 30.0f));
    EXPECT_TRUE(drag.dragging);
    const PointerEventData& over = Recorder::seen[3];
    EXPECT_EQ(over.pointerEnter.get(), &side->gameObject());
    EXPECT_EQ(over.pointerDrag.get(), &knob->gameObject());
    // The press position stays where the finger first went down, however far the drag has moved.
    EXPECT_EQ(over.pressPosition, Vector2(620.0f, 350.0f));
}

// Destroys its own object, or switches the event system off, when pressed or dragged.
class Saboteur final : public Behaviour, public IPointerDownHandler, public IDragHandler {
public:
    // Off by default, so a plain Saboteur acts on a drag alone.
    bool destroyOnDown = false;
    void OnPointerDown(PointerEventData&) override {
        // This component goes with its object, so nothing of it may be touched after the call.
        if (destroyOnDown) Object::DestroyImmediate(&gameObject());
    }
    void OnDrag(PointerEventData&) override { EventSystem::current()->setEnabled(false); }
};

// "Trap" spans x 315 to 365, left of Pad, and is destroyed inside its own down handler. The move
// and the up that follow must then find no target, and the Ref must read as empty. In the second
// half Knob carries a Recorder and a Saboteur, and both receive the drag that switches the event
// system off. The log must hold one up and one end, although the finger lifts later.
TEST_F(PointerEventTest, AHandlerMayDestroyItsObjectOrStopTheEventSystem) {
    Ref<RectTransform> trap = makeRect("Trap", *canvas, {50.0f, 50.0f}, {-300.0f, 0.0f}, false);
    trap->gameObject().AddComponent<Saboteur>()->destroyOnDown = true;
    InputInjection::TouchDown(0, 340.0f, 360.0f);
    tick();
    InputInjection::TouchMove(0, 400.0f, 360.0f);
    tick();
    InputInjection::TouchUp(0, 400.0f, 360.0f);
    tick();
    EXPECT_FALSE(trap);
    EXPECT_EQ(Recorder::log, "");
    // Stopped in the middle of a drag: the drag ends once, without a click.
    knob->gameObject().AddComponent<Saboteur>();
    InputInjection::TouchDown(0, 640.0f, 360.0f);
    tick();
    InputInjection::TouchMove(0, 700.0f, 360.0f);
    tick();
    InputInjection::TouchUp(0, 700.0f, 360.0f);
    tick();
    EXPECT_EQ(Recorder::log, "down:Knob;begin:Knob;drag:Knob;up:Knob;end:Knob;");
}

// Both taps are inside Knob. At x 630 the filter refuses (630 < 640) and Pad behind it takes the
// tap; at 650 it accepts.
TEST_F(PointerEventTest, ARaycastFilterLetsRefusedPointsThrough) {
    knob->gameObject().AddComponent<LeftCut>()->cut = 640.0f;
    tap(630.0f, 360.0f);
    tap(650.0f, 360.0f);
    EXPECT_EQ(Recorder::log, "down:Pad;up:Pad;click:Pad;down:Knob;up:Knob;click:Knob;");
}

TEST_F(PointerEventTest, AFilterAboveANestedCanvasThatSortsOnItsOwnIsNotAsked) {
    // Gives Knob's canvas another canvas above it, which makes it a nested one.
    canvas->gameObject().AddComponent<Canvas>();
    Ref<Canvas> nested = knob->gameObject().AddComponent<Canvas>();
    nested->setOverrideSorting(true);
    pad->gameObject().AddComponent<LeftCut>()->cut = 10000.0f;  // refuses every point of the pad
    tap(640.0f, 360.0f);
    // This point is on Pad beside Knob. Pad's own filter refuses it and the fixture's buttons
    // start at x 540, so nothing is logged.
    tap(480.0f, 360.0f);
    EXPECT_EQ(Recorder::log, "down:Knob;up:Knob;click:Knob;");
}

// Which of two overlapping rectangles on two canvases takes a tap: "First" on the fixture's canvas,
// "Second" on a canvas drawn before it by hierarchy (a root before it, or nested under it first).
struct CanvasOrder {
    const char* name;
    // The sorting order of the fixture's canvas, which holds "First".
    int firstOrder;
    int secondOrder;
    // Puts the second canvas under the fixture's canvas; otherwise it is a root of its own.
    bool nested;
    // Decides whether a nested canvas is sorted by its own secondOrder or together with its parent
    // canvas.
    bool overrides;
    const char* winner;
};

class CanvasOrderTest : public EventSystemTest, public ::testing::WithParamInterface<CanvasOrder> {};

TEST_P(CanvasOrderTest, TheTopmostTakesTheTap) {
    // This fixture does not derive from the one that clears the log, so entries from earlier tests
    // would otherwise remain.
    Recorder::log.clear();
    // Removes the fixture's buttons so that "First" and "Second" are the two candidates under the
    // tap.
    Object::DestroyImmediate(&below->gameObject());
    Object::DestroyImmediate(&above->gameObject());
    const CanvasOrder& order = GetParam();
    canvas->gameObject().AddComponent<Canvas>()->setSortingOrder(order.firstOrder);
    Ref<RectTransform> first = GameObject::Create("First")->AddComponent<RectTransform>();
    first->SetParent(canvas.get(), false);
    first->setAnchoredPosition({0.0f, 0.0f});
    first->gameObject().AddComponent<Graphic>();
    first->gameObject().AddComponent<Recorder>();
    Ref<RectTransform> holder = GameObject::Create("Holder")->AddComponent<RectTransform>();
    if (order.nested) holder->SetParent(canvas.get(), false);
    // Moves the holder to the front of its siblings, whether it is a root or nested. It is thus
    // drawn earliest, and "Second" can win by sorting order alone.
    holder->SetSiblingIndex(0);
    holder->setAnchoredPosition({0.0f, 0.0f});
    Ref<Canvas> second = holder->gameObject().AddComponent<Canvas>();
    second->setSortingOrder(order.secondOrder);
    second->setOverrideSorting(order.overrides);
    Ref<RectTransform> other = GameObject::Create("Second")->AddComponent<RectTransform>();
    other->SetParent(holder.get(), false);
    other->setAnchoredPosition({0.0f, 0.0f});
    other->gameObject().AddComponent<Graphic>();
    other->gameObject().AddComponent<Recorder>();
    tap(640.0f, 360.0f);
    const std::string winner = order.winner;
    EXPECT_EQ(Recorder::log, "down:" + winner + ";up:" + winner + ";click:" + winner + ";");
}

// Equal orders fall back to the hierarchy, where "First" comes later and wins. Among roots the
// higher order wins: 1 beats 0, and 1 loses to 2. A nested canvas that overrides sorting is
// compared in the same way, so 5 beats 0 and -1 loses to 3. Without the override its 9 has no
// effect and the hierarchy decides again.
INSTANTIATE_TEST_SUITE_P(
    Orders, CanvasOrderTest,
    ::testing::Values(CanvasOrder{"EqualRootOrdersByHierarchy", 0, 0, false, false, "First"},
                      CanvasOrder{"AHigherRootOrderWins", 0, 1, false, false, "Second"},
                      CanvasOrder{"ALowerRootOrderLoses", 2, 1, false, false, "First"},
                      CanvasOrder{"ANestedOverrideAbove", 0, 5, true, true, "Second"},
                      CanvasOrder{"ANestedOverrideBelow", 3, -1, true, true, "First"},
                      CanvasOrder{"ANestedOrderWithoutOverrideIsIgnored", 0, 9, true, false, "First"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerEventTest, ACameraCanvasIsHitThroughItsCamera) {
    // An orthographic camera looking down +z at a canvas 10 units away, 720 units high on screen.
    Ref<Camera> camera = GameObject::Create("UiCamera")->AddComponent<Camera>();
    camera->setOrthographic(true);
    // Half of the visible height, so one world unit is one pixel on the 720 pixel high screen. The
    // 100 x 100 world canvas then covers x 590 to 690 and y 310 to 410.
    camera->setOrthographicSize(360.0f);
    camera->transform().setPosition({0.0f, 0.0f, -10.0f});
    Ref<RectTransform> world = GameObject::Create("World")->AddComponent<RectTransform>();
    Ref<Canvas> worldCanvas = world->gameObject().AddComponent<Canvas>();
    worldCanvas->setRenderMode(Canvas::RenderMode::WorldSpace);
    worldCanvas->setWorldCamera(camera.get());
    world->setSizeDelta({100.0f, 100.0f});
    world->transform().setPosition({0.0f, 0.0f, 0.0f});
    world->gameObject().AddComponent<Graphic>();
    world->gameObject().AddComponent<Recorder>();
    // The fixture's canvas also has rectangles at the screen centre. Hiding it leaves the world
    // canvas as the target.
    canvas->gameObject().SetActive(false);
    tap(640.0f, 360.0f);  // the camera's centre is the world origin
    // Maps to (-540, -260) in the world, while the canvas reaches 50 units from the origin.
    tap(100.0f, 100.0f);  // far outside
    EXPECT_EQ(Recorder::log, "down:World;up:World;click:World;");
    ASSERT_FALSE(Recorder::seen.empty());
    // The press reports the camera of the canvas that was hit, where the fixture's own canvas
    // reports null.
    EXPECT_EQ(Recorder::seen[0].pressEventCamera.get(), camera.get());
}

}  // namespace
}  // namespace platform
