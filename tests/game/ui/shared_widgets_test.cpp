/*
 * Checks the gauge bar, the animated number text, the orientation watcher and layout, and the
 * delayed callback on bare objects made in each test. Timed changes advance with tick, a quarter
 * of a second each, so values can be read before and after a run. For orientation, data goes from
 * the static Screen through the watcher's Evaluate to the message hub, and from there to the
 * layout.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/framework/message_hub.h"
#include "game/ui/animated_number_text.h"
#include "game/ui/delayed_callback.h"
#include "game/ui/gauge_bar.h"
#include "game/ui/orientation_layout.h"
#include "game/ui/screen_orientation_watcher.h"
#include "game/ui/ui_names.h"
#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

class SharedWidgetsTest : public platform::testing::RuntimeTest {
protected:
    // The resolution is static, so without this a test that changed it would pass it on to the
    // next one.
    ~SharedWidgetsTest() override {
        platform::Screen::SetResolution(platform::Screen::kDefaultWidth, platform::Screen::kDefaultHeight);
    }
    static Ref<platform::Image> MakeImage(const char* name) {
        return GameObject::Create(name)->AddComponent<platform::Image>();
    }
};

TEST_F(SharedWidgetsTest, GaugeBarKeepsAFiniteMaximumAndCapsThePreviews) {
    const Ref<GaugeBar> gauge = GameObject::Create("Gauge")->AddComponent<GaugeBar>();
    // With Instant set, the fills and the text can be read right after each call, with no tick.
    gauge->Instant = true;
    gauge->Fill = MakeImage("Fill");
    gauge->PreviewFill = MakeImage("Preview");
    gauge->PreviewFill2 = MakeImage("Preview2");
    gauge->ValueText = GameObject::Create("Value")->AddComponent<platform::Text>();

    // A maximum of 0 becomes 1, which keeps the division for the fill finite.
    gauge->SetMaxValue(0.0f);
    EXPECT_EQ(gauge->get_MaxValue(), 1.0f);
    gauge->SetMaxValue(4.0f);
    gauge->SetValue(1.0f);
    EXPECT_FLOAT_EQ(gauge->Fill->fillAmount(), 0.25f);
    EXPECT_EQ(gauge->ValueText->text(), "1/4");
    // The preview adds to the current value: (1 + 10) / 4 is 2.75 and is capped at 1, while (1 +
    // 1) / 4 gives 0.5.
    gauge->SetPreview(10.0f);
    EXPECT_EQ(gauge->PreviewFill->fillAmount(), 1.0f);
    EXPECT_EQ(gauge->PreviewFill2->fillAmount(), 1.0f);
    gauge->SetPreview(1.0f);
    EXPECT_FLOAT_EQ(gauge->PreviewFill->fillAmount(), 0.5f);
    gauge->ShowPercent = true;
    gauge->SetValue(2.0f);
    EXPECT_EQ(gauge->ValueText->text(), "50%");
}

TEST_F(SharedWidgetsTest, GaugeBarTweensTheFillAndReportsTheEnd) {
    const Ref<GaugeBar> gauge = GameObject::Create("Gauge")->AddComponent<GaugeBar>();
    gauge->Fill = MakeImage("Fill");
    gauge->Fill->setFillAmount(0.0f);
    int completed = 0;
    gauge->OnFillComplete = [&] { ++completed; };
    // The maximum is left at its default, where 50 fills half. The callback waits for the end of
    // the tween and then runs once.
    gauge->SetValue(50.0f);
    EXPECT_EQ(completed, 0);
    tick(5);  // past TweenTime 1 s
    EXPECT_FLOAT_EQ(gauge->Fill->fillAmount(), 0.5f);
    EXPECT_EQ(completed, 1);
}

TEST_F(SharedWidgetsTest, AnimatedNumberTextPrintsTheFirstValueAndSkipsTheShownOne) {
    const Ref<AnimatedNumberText> number = GameObject::Create("Number")->AddComponent<AnimatedNumberText>();
    number->Instant = true;
    number->Prefix = "x";
    number->SetValue(0.0f);  // equals the initial value, still printed
    EXPECT_TRUE(number->get_HasValue());
    EXPECT_EQ(number->text(), "x0");
    // The marker text shows whether SetValue writes: 0.00005 is too close to the shown 0 and
    // leaves it, 12 replaces it.
    number->setText("changed");
    number->SetValue(0.00005f);
    EXPECT_EQ(number->text(), "changed");
    number->SetValue(12.0f);
    EXPECT_EQ(number->text(), "x12");
}

TEST_F(SharedWidgetsTest, AnimatedNumberTextCountsToTheTargetAndReturnsToItsColour) {
    const Ref<AnimatedNumberText> number = GameObject::Create("Number")->AddComponent<AnimatedNumberText>();
    number->setColor({1.0f, 0.0f, 0.0f, 1.0f});
    tick();  // Start saves the rest colour
    // The count colour is on at once and gives way to the saved red when the count ends, within
    // the 2 s of the eight ticks.
    number->SetValue(100.0f);
    EXPECT_EQ(number->color(), number->CountColor);
    tick(8);
    EXPECT_EQ(number->text(), "100");
    EXPECT_EQ(number->get_CurrentValue(), 100.0f);
    EXPECT_EQ(number->color(), platform::Color(1.0f, 0.0f, 0.0f, 1.0f));
}

// The expected orientation is 3 for a screen wider than high and 1 for a taller one. A square,
// such as 1000 x 1000, counts as 1.
struct ScreenCase {
    int width;
    int height;
    int orientation;
};
class OrientationTest : public SharedWidgetsTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(OrientationTest, TheWatcherReportsTheScreensShape) {
    platform::Screen::SetResolution(GetParam().width, GetParam().height);
    std::vector<int> heard;
    const MessageCallback<int> listener = [&](const int& value) { heard.push_back(value); };
    MessageHub::AddListener<int>(UiNames::kOrientationChanged, listener);
    const Ref<ScreenOrientationWatcher> watcher = ScreenOrientationWatcher::Instance();
    watcher->Evaluate();
    MessageHub::RemoveListener<int>(UiNames::kOrientationChanged, listener);
    EXPECT_EQ(watcher->get_Orientation(), GetParam().orientation);
    EXPECT_EQ(heard, std::vector<int>{GetParam().orientation});
}
INSTANTIATE_TEST_SUITE_P(Screens, OrientationTest,
                         ::testing::Values(ScreenCase{1920, 1080, 3}, ScreenCase{1080, 1920, 1},
                                           ScreenCase{1000, 1000, 1}));

TEST_F(SharedWidgetsTest, AnOrientationLayoutStartedBeforeAnyChangeKeepsItsRectangle) {
    const Ref<GameObject> object = GameObject::Create("Layout");
    const Ref<platform::RectTransform> rect = object->AddComponent<platform::RectTransform>();
    const Ref<OrientationLayout> layout = object->AddComponent<OrientationLayout>();
    // Both callbacks raise one counter, so the 0 after the tick rules out either of them, and the
    // 1 at the end means a single change was applied.
    int events = 0;
    layout->OnPortrait = [&] { ++events; };
    layout->OnLandscape = [&] { ++events; };
    layout->Portrait.AnchorMin = {0.2f, 0.2f};
    const platform::Vector2 before = rect->anchorMin();
    tick();
    // Orientation 0 means that nothing has been evaluated yet, so the layout has no shape to
    // apply.
    EXPECT_EQ(ScreenOrientationWatcher::Instance()->get_Orientation(), 0);
    EXPECT_EQ(rect->anchorMin(), before);
    EXPECT_EQ(events, 0);

    // A change reaches it through the hub.
    platform::Screen::SetResolution(1080, 1920);
    ScreenOrientationWatcher::Instance()->Evaluate();
    EXPECT_EQ(rect->anchorMin(), platform::Vector2(0.2f, 0.2f));
    EXPECT_EQ(events, 1);
}

TEST_F(SharedWidgetsTest, DelayedCallbackFiresAtOnceForNoDurationElseAfterItInUnscaledTime) {
    const Ref<DelayedCallback> now = GameObject::Create("Now")->AddComponent<DelayedCallback>();
    int fired = 0;
    now->Duration = 0.0f;
    now->set_Callback([&] { ++fired; });
    now->Run();
    EXPECT_EQ(fired, 1);

    const Ref<DelayedCallback> later = GameObject::Create("Later")->AddComponent<DelayedCallback>();
    later->Duration = 0.5f;
    later->set_Callback([&] { ++fired; });
    later->Run();
    // One tick is 0.25 s, short of the 0.5 s wait. Two more bring it to 0.75 s and the callback
    // runs.
    tick();
    EXPECT_EQ(fired, 1);
    tick(2);
    EXPECT_EQ(fired, 2);
    tick();
    EXPECT_FALSE(later);  // it destroyed its object
}

}  // namespace
