// The digit number and the sprite switcher: which slots show which digit in either width mode, and the
// switcher's refusal of a negative index.
#include "game/ui/digit_number_view.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/ui/sprite_switcher.h"
#include "platform/core/game_object.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Image;
using platform::Ref;

class DigitNumberViewTest : public platform::testing::RuntimeTest {
protected:
    Ref<DigitNumberView> View(int slots) {
        const Ref<DigitNumberView> view = GameObject::Create("Number")->AddComponent<DigitNumberView>();
        for (int i = 0; i < 10; ++i) view->DigitSprites[static_cast<std::size_t>(i)] = std::to_string(i);
        for (int i = 0; i < slots; ++i)
            view->Digits.push_back(GameObject::Create("Digit")->AddComponent<Image>());
        return view;
    }
    // Slot N - 1 first; "-" for a hidden slot.
    static std::string Shown(const DigitNumberView& view) {
        std::string shown;
        for (const Ref<Image>& image : view.Digits) shown += image->enabled() ? image->sprite() : "-";
        return shown;
    }
};

TEST_F(DigitNumberViewTest, SlotsFollowTheWidthModeAndTheLeadingZeroFlag) {
    struct Case {
        int slots;
        int mode;
        bool zeros;
        int value;
        const char* shown;
        int kept;
    };
    const std::vector<Case> cases{
        // Fixed width: right-aligned at slot 0, saturating at all nines.
        {3, 2, false, 42, "-42", 42},
        {3, 2, false, 0, "--0", 0},
        {3, 2, false, 1234, "999", 999},
        {3, 2, false, 102, "102", 102},
        {3, 2, false, -5, "--0", 0},
        // Another mode: the most significant digit on slot N - 1.
        {3, 0, false, 5, "5--", 5},
        {3, 1, false, 42, "42-", 42},
        {3, 0, false, 1234, "999", 999},
        // Leading zeros fill every slot in either mode.
        {3, 2, true, 7, "007", 7},
        {3, 0, true, 7, "007", 7},
        {1, 2, false, 10, "9", 9},
        // At most nine slots take digits; the rest stay hidden.
        {11, 2, false, 2147483647, "999999999--", 999999999},
    };
    for (const Case& c : cases) {
        const Ref<DigitNumberView> view = View(c.slots);
        view->WidthMode = c.mode;
        view->ShowLeadingZeros = c.zeros;
        view->SetValue(c.value);
        EXPECT_EQ(Shown(*view), c.shown) << c.value << " mode " << c.mode;
        EXPECT_EQ(view->get_Value(), c.kept) << c.value;
    }
}

TEST_F(DigitNumberViewTest, AShorterNumberHidesTheSlotsALongerOneLit) {
    const Ref<DigitNumberView> view = View(3);
    view->WidthMode = 0;
    view->SetValue(123);
    view->SetValue(4);
    EXPECT_EQ(Shown(*view), "4--");
    view->WidthMode = 2;
    view->SetValue(4);
    EXPECT_EQ(Shown(*view), "--4");
}

TEST_F(DigitNumberViewTest, ASwitcherRefusesANegativeIndexWithOneError) {
    const Ref<SpriteSwitcher> switcher = GameObject::Create("Switch")->AddComponent<SpriteSwitcher>();
    switcher->Target = GameObject::Create("Image")->AddComponent<Image>();
    switcher->Sprites = {"a", "b"};
    switcher->SetIndex(1);
    platform::testing::LogCapture logs;
    switcher->SetIndex(-1);
    EXPECT_EQ(logs.count(platform::LogType::Error), 1u);
    EXPECT_EQ(switcher->get_Index(), 1);
    EXPECT_EQ(switcher->Target->sprite(), "b");
    EXPECT_TRUE(switcher->Target->enabled());
}

}  // namespace
