#include "platform/ui/immediate_gui.h"

#include <gtest/gtest.h>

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
        if (GUI::Button({0, 0, 10, 10}, "Quit")) presses += 100;
    });
    ImmediateGui::PressButton("Retry");
    tick();
    tick();
    EXPECT_EQ(presses, 1) << "one press, one pass";
}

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
