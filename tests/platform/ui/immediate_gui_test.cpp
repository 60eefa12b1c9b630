/*
 * Checks immediate-mode GUI code by what a pass records instead of by pixels. A test hands
 * ImmediateGui::Request a callback, each tick runs it once while the request stands, and LastPass
 * then returns the recorded commands, optionally of one Kind, in the order they were issued. Input
 * enters either by caption (PressButton, SetSlider) or as mouse events through InputInjection, and
 * has to be queued before the tick that should see it. The GUI state is static, so the fixture
 * resets it around each test.
 */
#include "platform/ui/immediate_gui.h"

#include <gtest/gtest.h>

#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using namespace platform;
using Kind = GuiCommand::Kind;

class ImmediateGuiTest : public platform::testing::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        ImmediateGui::Reset();
    }
    void TearDown() override {
        // The callbacks capture locals of the test body, which are gone by now, so the GUI is
        // reset before the base fixture shuts down.
        ImmediateGui::Reset();
        RuntimeTest::TearDown();
    }
};

TEST_F(ImmediateGuiTest, APassRunsAfterLateUpdateOnlyWhileRequested) {
    int passes = 0;
    tick();
    EXPECT_TRUE(ImmediateGui::LastPass().empty());
    const int id = ImmediateGui::Request([&] {
        ++passes;
        GUI::Label({10, 20, 100, 30}, "hello");
    });
    // Two frames give two passes, yet LastPass holds a single label: each pass replaces the record
    // of the one before instead of adding to it.
    tick(2);
    EXPECT_EQ(passes, 2);
    ASSERT_EQ(ImmediateGui::LastPass().size(), 1u);
    EXPECT_EQ(ImmediateGui::LastPass()[0].text, "hello");
    ImmediateGui::Cancel(id);
    tick();
    EXPECT_EQ(passes, 2);
}

TEST_F(ImmediateGuiTest, ATestPressesAButtonByItsCaptionForTheNextPass) {
    int presses = 0;
    ImmediateGui::Request([&] {
        if (GUILayout::Button("Retry")) ++presses;
        // The weight of 100 tells the buttons apart: a stray press of Quit would give at least
        // 100, while a Retry press lasting two passes would give 2.
        if (GUI::Button({0, 0, 10, 10}, "Quit")) presses += 100;
    });
    ImmediateGui::PressButton("Retry");
    tick();
    tick();
    EXPECT_EQ(presses, 1) << "one press, one pass";
}

// Group offsets are added to the control's own rectangle: 100 + 5 and 50 + 5 put the first label
// at (105, 55). In the area, the 29 pixel label and the space of 10 bring the row to y = 39, and
// "two" follows directly under the buttons, with no extra gap.
TEST_F(ImmediateGuiTest, GroupsOffsetAndLayoutsStackTheirControls) {
    ImmediateGui::Request([] {
        GUI::BeginGroup({100, 50, 500, 400});
        GUI::setColor({1, 0, 0, 1});
        GUI::Label({5, 5, 50, 20}, "in group");
        GUI::EndGroup();
        GUILayout::BeginArea({0, 0, 300, 600});
        GUIStyle style = GUI::skin().label;
        style.fontSize = 20;
        GUILayout::Label("one", style);
        GUILayout::Space(10);
        GUILayout::BeginHorizontal();
        GUIStyle fixed = GUI::skin().button;
        // The fixed width makes the second button's x predictable: it starts at 80, where the
        // first one ends.
        fixed.fixedWidth = 80;
        GUILayout::Button("a", fixed);
        GUILayout::Button("b", fixed);
        GUILayout::EndHorizontal();
        GUILayout::Label("two");
        GUILayout::EndArea();
    });
    tick();
    const auto labels = ImmediateGui::LastPass(Kind::Label);
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0].rect, Rect(105, 55, 50, 20));
    EXPECT_EQ(labels[0].color, Color(1, 0, 0, 1));
    // Font 20: lines of 25 pixels plus the label's 2 + 2 padding.
    EXPECT_EQ(labels[1].rect, Rect(0, 0, 300, 29));
    EXPECT_EQ(labels[1].fontSize, 20);
    const auto buttons = ImmediateGui::LastPass(Kind::Button);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].rect.y, 39.0f);
    EXPECT_EQ(buttons[1].rect.x, 80.0f) << "side by side";
    EXPECT_EQ(labels[2].rect.y, 39.0f + buttons[0].rect.height);
}

// A window that redraws at the rectangle it returned, as a window component keeps it.
struct DraggableWindow {
    Rect rect{20, 20, 400, 300};
    int id = 0;
    void Request() {
        // The callback captures this and writes rect back on each pass, so the struct must stay
        // alive and at the same address while passes run; a copy would not receive the new
        // rectangle.
        id = ImmediateGui::Request([this] {
            rect = GUILayout::Window(7, rect, [](int) {
                GUILayout::Label("inside");
                GUI::DragWindow({0, 0, 10000, 20});
            }, "Console");
        });
    }
};

TEST_F(ImmediateGuiTest, AWindowRecordsItsTitleAndLaysItsContentsOutBelowTheTitle) {
    DraggableWindow window;
    window.Request();
    tick();
    const auto windows = ImmediateGui::LastPass(Kind::Window);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].text, "Console");
    EXPECT_EQ(windows[0].rect, Rect(20, 20, 400, 300));
    const auto labels = ImmediateGui::LastPass(Kind::Label);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].rect.x, 20.0f);
    // The window's top at 20 plus a title strip of 20 puts the first control at y = 40.
    EXPECT_EQ(labels[0].rect.y, 40.0f);
    EXPECT_EQ(ImmediateGui::LastPass(Kind::EndWindow).size(), 1u);
}

TEST_F(ImmediateGuiTest, AMousePressOnTheDragStripMovesTheWindowWhileTheButtonIsHeld) {
    DraggableWindow window;
    window.Request();
    tick();
    const float h = static_cast<float>(Screen::height());
    // The mouse counts from the bottom left; the strip is the window's top 20 pixels.
    InputInjection::MouseDown(30, h - 25);
    tick();
    InputInjection::MouseMove(130, h - 75);
    tick();
    EXPECT_EQ(window.rect, Rect(120, 70, 400, 300));
    InputInjection::MouseUp(130, h - 75);
    tick();
    InputInjection::MouseMove(400, h - 400);
    tick();
    EXPECT_EQ(window.rect, Rect(120, 70, 400, 300)) << "released: it stays where it was dropped";
    // A press below the strip does not drag.
    InputInjection::MouseDown(130, h - 200);
    tick();
    InputInjection::MouseMove(10, h - 10);
    tick();
    EXPECT_EQ(window.rect, Rect(120, 70, 400, 300));
}

TEST_F(ImmediateGuiTest, TogglesFlipAndSlidersTakeAValueByCaptionForTheNextPass) {
    bool on = false;
    float volume = 0.5f;
    ImmediateGui::Request([&] {
        on = GUILayout::Toggle(on, "Collapse", false);
        volume = GUILayout::HorizontalSlider(volume, 0.0f, 1.0f, "Music");
    });
    tick();
    EXPECT_FALSE(on);
    ImmediateGui::PressButton("Collapse");
    ImmediateGui::SetSlider("Music", 4.0f);
    tick();
    EXPECT_TRUE(on);
    EXPECT_EQ(volume, 1.0f) << "clamped to the slider's range";
    // A further pass without input shows that the press was used up; otherwise the toggle would
    // flip back to off.
    tick();
    EXPECT_TRUE(on) << "one press flips once";
    const auto toggles = ImmediateGui::LastPass(Kind::Toggle);
    ASSERT_EQ(toggles.size(), 1u);
    EXPECT_EQ(toggles[0].value, 1.0f);
    EXPECT_LT(toggles[0].rect.width, 200.0f) << "not stretched";
    EXPECT_EQ(ImmediateGui::LastPass(Kind::Slider)[0].value, 1.0f);
}

TEST_F(ImmediateGuiTest, TheContentColourTintsTextsAndAMouseClickPressesAButton) {
    int presses = 0;
    ImmediateGui::Request([&] {
        GUI::setContentColor(Color(1, 0, 0, 1));
        GUILayout::Label("red");
        // The colour stays in force for the controls that follow, so it goes back to white before
        // the button is issued.
        GUI::setContentColor(Color(1, 1, 1, 1));
        if (GUI::Button({10, 10, 100, 30}, "Clear")) ++presses;
    });
    tick();
    EXPECT_EQ(ImmediateGui::LastPass(Kind::Label)[0].color, Color(1, 0, 0, 1));
    EXPECT_EQ(ImmediateGui::LastPass(Kind::Button)[0].color, Color(1, 1, 1, 1));
    const float h = static_cast<float>(Screen::height());
    // 20 pixels from the top lies within the button's 10 to 40. The count is read after both press
    // and release, so a click must add one in total, not one for each event.
    InputInjection::MouseDown(50, h - 20);
    tick();
    InputInjection::MouseUp(50, h - 20);
    tick();
    EXPECT_EQ(presses, 1);
}

// Height is lines times 25 plus the padding of 1 + 1: 25 characters at 10 a line need 3 lines, so
// 75 + 2 = 77. A fixedHeight replaces the computed value altogether.
TEST(GuiStyle, TheHeightCountsWrappedLinesAndPadding) {
    GUIStyle style;
    style.fontSize = 20;  // characters 10 wide, lines 25 high
    style.padding = {0, 0, 1, 1};
    EXPECT_EQ(style.CalcHeight("abc", 100), 27.0f);
    EXPECT_EQ(style.CalcHeight(std::string(25, 'x'), 100), 77.0f) << "10 characters a line";
    EXPECT_EQ(style.CalcHeight("a\nb", 100), 52.0f);
    style.fixedHeight = 40;
    EXPECT_EQ(style.CalcHeight("abc", 100), 40.0f);
}

}  // namespace
