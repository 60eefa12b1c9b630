/*
 * Builds small canvases and compares the dump with exact text, so a change of spacing, rounding or
 * order fails here. A line holds the element's path, its rectangle as left, bottom, width and
 * height in screen pixels, and one part for each component that has a describer. UiDump::Text
 * gives the lines of the whole interface and UiDump::Line that of one element. Describers for game
 * types go through static calls and outlast a test, so the fixture takes them out again.
 */
#include "platform/ui/ui_dump.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "tests/platform/core/runtime_fixture.h"

namespace platform {
namespace {

// A game component the platform knows nothing of, and one derived from it.
class Meter : public Behaviour {
public:
    float value = 0.5f;
};
// Adds no members: only its type differs, which is what the choice of describer depends on.
class RedMeter final : public Meter {};

// A 1280 x 720 overlay canvas "Hud"; elements are placed by their centre's offset from the screen's.
class UiDumpTest : public testing::RuntimeTest {
protected:
    UiDumpTest() {
        Screen::SetResolution(1280, 720);
        hud = GameObject::Create("Hud")->AddComponent<RectTransform>();
        hud->gameObject().AddComponent<Canvas>();
    }
    ~UiDumpTest() override {
        // Runs after each test of the fixture, including those that registered neither type.
        UiDump::Unregister<Meter>();
        UiDump::Unregister<RedMeter>();
        Screen::SetResolution(Screen::kDefaultWidth, Screen::kDefaultHeight);
    }
    // The dump prints the corner, not the centre given here: Title, 200 x 50 at (0, 300), starts
    // at x = 640 - 100 = 540 and y = 360 + 300 - 25 = 635.
    Ref<GameObject> element(const std::string& name, Transform& parent, Vector2 size, Vector2 at) {
        Ref<RectTransform> rect = GameObject::Create(name)->AddComponent<RectTransform>();
        rect->SetParent(&parent, false);
        rect->setSizeDelta(size);
        rect->setAnchoredPosition(at);
        return Ref<GameObject>(&rect->gameObject());
    }
    Ref<RectTransform> hud;
};

TEST_F(UiDumpTest, OneLinePerActiveElementInDrawOrderWithItsComponents) {
    Ref<GameObject> title = element("Title", *hud, {200.0f, 50.0f}, {0.0f, 300.0f});
    // The quotes and the line break must come out escaped, or one element would spread over two
    // lines of the dump.
    title->AddComponent<Text>()->setText("Round \"1\"\nFight");
    Ref<GameObject> gauge = element("Gauge", *hud, {400.0f, 20.0f}, {0.0f, -300.0f});
    Ref<Image> fill = gauge->AddComponent<Image>();
    fill->setSprite("hp");
    fill->setType(Image::Type::Filled);
    fill->setFillAmount(0.25f);
    fill->setRaycastTarget(false);
    Ref<GameObject> autoButton = element("Auto", *hud, {200.0f, 100.0f}, {0.0f, 0.0f});
    autoButton->AddComponent<Image>();
    autoButton->AddComponent<Button>();
    Ref<GameObject> toggle = element("Switch", *hud, {100.0f, 50.0f}, {300.0f, 0.0f});
    toggle->AddComponent<Toggle>()->SetIsOnWithoutNotify(true);
    // The toggle's own setting stays untouched; the group on the same object is what makes its
    // line say interactable=off. The group itself adds no part.
    toggle->AddComponent<CanvasGroup>()->interactable = false;
    // Inactive, so it has no line in the expected text.
    element("Hidden", *hud, {10.0f, 10.0f}, {0.0f, 0.0f})->SetActive(false);
    // Earlier in the hierarchy but sorted above the rest.
    Ref<GameObject> popup = element("Popup", *hud, {100.0f, 100.0f}, {-300.0f, 0.0f});
    popup->transform().SetAsFirstSibling();
    Ref<Canvas> popupCanvas = popup->AddComponent<Canvas>();
    popupCanvas->setOverrideSorting(true);
    popupCanvas->setSortingOrder(5);
    // Two siblings of one name: the first keeps the plain path and the second gets [1], as the
    // paths in the dump have to differ.
    element("Item", popup->transform(), {50.0f, 50.0f}, {0.0f, 0.0f});
    element("Item", popup->transform(), {50.0f, 50.0f}, {0.0f, 10.0f});
    tick();
    EXPECT_EQ(UiDump::Text(),
              "Hud [0.0 0.0 1280.0 720.0]\n"
              "Hud/Title [540.0 635.0 200.0 50.0] | Text \"Round \\\"1\\\"\\nFight\"\n"
              "Hud/Gauge [440.0 50.0 400.0 20.0] | Image sprite=\"hp\" fill=0.250 raycast=off\n"
              "Hud/Auto [540.0 310.0 200.0 100.0] | Image sprite=\"\" raycast=on | Button interactable=on\n"
              "Hud/Switch [890.0 335.0 100.0 50.0] | Toggle interactable=off on=on\n"
              "Hud/Popup [290.0 310.0 100.0 100.0]\n"
              "Hud/Popup/Item [315.0 335.0 50.0 50.0]\n"
              "Hud/Popup/Item[1] [315.0 345.0 50.0 50.0]\n");
}

TEST_F(UiDumpTest, GameComponentsAddPartsThroughDescribersRegisteredByType) {
    Ref<GameObject> plain = element("Plain", *hud, {10.0f, 10.0f}, {0.0f, 0.0f});
    plain->AddComponent<Meter>();
    Ref<GameObject> red = element("Red", *hud, {10.0f, 10.0f}, {0.0f, 0.0f});
    // Differs from the default of 0.5, so the number in the line shows that the describer was
    // given this object.
    red->AddComponent<RedMeter>()->value = 1.0f;
    tick();
    EXPECT_EQ(UiDump::Line(*plain), "Hud/Plain [635.0 355.0 10.0 10.0]") << "no describer, no part";
    UiDump::Register<Meter>([](const Meter& m) { return "Meter value=" + UiDump::Number(m.value, 3); });
    // A derived type takes its base's describer until it has its own.
    EXPECT_EQ(UiDump::Line(*plain), "Hud/Plain [635.0 355.0 10.0 10.0] | Meter value=0.500");
    EXPECT_EQ(UiDump::Line(*red), "Hud/Red [635.0 355.0 10.0 10.0] | Meter value=1.000");
    UiDump::Register<RedMeter>([](const RedMeter&) { return std::string("RedMeter"); });
    // The own describer takes the place of the base's; the line has one part, not two.
    EXPECT_EQ(UiDump::Line(*red), "Hud/Red [635.0 355.0 10.0 10.0] | RedMeter");
    // Registering again replaces.
    UiDump::Register<Meter>([](const Meter&) { return std::string("again"); });
    EXPECT_EQ(UiDump::Line(*plain), "Hud/Plain [635.0 355.0 10.0 10.0] | again");
}

TEST_F(UiDumpTest, DegenerateRectanglesStillGiveALine) {
    // The corner is the centre minus half the size, also for negative sizes: 640 + 20 = 660 and
    // 360 + 10 = 370 for -40 x -20. One infinite or NaN component is enough to replace all four
    // numbers.
    const struct {
        Vector2 size;
        const char* line;  // null: any line of numbers
    } rows[] = {
        {{0.0f, 0.0f}, "Hud/Odd [640.0 360.0 0.0 0.0]"},
        {{-40.0f, -20.0f}, "Hud/Odd [660.0 370.0 -40.0 -20.0]"},
        {{2e9f, 1e30f}, nullptr},
        {{INFINITY, 10.0f}, "Hud/Odd [not finite]"},
        {{NAN, 10.0f}, "Hud/Odd [not finite]"},
    };
    Ref<GameObject> odd = element("Odd", *hud, {1.0f, 1.0f}, {0.0f, 0.0f});
    for (const auto& row : rows) {
        // The cast holds because element() gives each object it creates a RectTransform as its
        // transform.
        static_cast<RectTransform&>(odd->transform()).setSizeDelta(row.size);
        tick();
        const std::string line = UiDump::Line(*odd);
        if (row.line) {
            EXPECT_EQ(line, row.line);
        } else {
            // Half of 2e9 puts the left edge far below zero. The digits are left open and only the
            // start of the line is compared; rfind from position 0 can match nowhere else.
            EXPECT_EQ(line.rfind("Hud/Odd [-", 0), 0u) << line;
            EXPECT_EQ(line.find("not finite"), std::string::npos) << line;
        }
        // The full dump must contain the very line that Line gives for the single element.
        EXPECT_NE(UiDump::Text().find(line + "\n"), std::string::npos);
    }
}

TEST(UiDumpNumbers, FixedDecimalsWithoutNegativeZero) {
    EXPECT_EQ(UiDump::Number(0.25f, 3), "0.250");
    // Rounds to zero at one decimal, and the sign is dropped with it.
    EXPECT_EQ(UiDump::Number(-0.04f, 1), "0.0");
    // -1.25 is exact in binary and lies halfway between two results; the tie goes to the even
    // digit, giving -1.2 and not -1.3.
    EXPECT_EQ(UiDump::Number(-1.25f, 1), "-1.2");
    EXPECT_EQ(UiDump::Number(NAN, 1), "nan");
    EXPECT_EQ(UiDump::Number(-INFINITY, 1), "-inf");
    // Quotes and backslashes get a backslash in front, and a line break becomes a backslash and an
    // n.
    EXPECT_EQ(UiDump::Quoted("a\"b\\c\nd"), "\"a\\\"b\\\\c\\nd\"");
}

}  // namespace
}  // namespace platform
