// The countdown label: hours, minutes and seconds after the frame's subtraction, and the finished text.
#include "game/ui/countdown_label.h"

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/ui/text.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

class CountdownLabelTest : public platform::testing::RuntimeTest {};

TEST_F(CountdownLabelTest, ShowsHoursMinutesAndSecondsThenTheFinishedText) {
    struct Case {
        float afterFrame;
        float hours, minutes, seconds;
    };
    // 3725.5 is 3600 + 2 * 60 + 5.5, shown as 1, 2, 5. 90000.5 is 25 hours and half a second, and
    // the hours show 1 because whole days are dropped. 59.75 must give 59 seconds, so fractions
    // are cut off, not rounded up to a full minute.
    const Case cases[] = {{3725.5f, 1, 2, 5}, {90000.5f, 1, 0, 0}, {59.75f, 0, 0, 59}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.afterFrame);
        const auto textObject = platform::GameObject::Create("Text");
        const auto text = textObject->AddComponent<platform::Text>();
        const auto label = platform::GameObject::Create("Countdown")->AddComponent<CountdownLabel>();
        label->set_TextObject(textObject.get());
        // The tick subtracts one frame before the fields are read, so that frame is added here
        // first.
        label->set_Remaining(c.afterFrame + kFrame);
        tick();
        EXPECT_FLOAT_EQ(label->get_Hours(), c.hours);
        EXPECT_FLOAT_EQ(label->get_Minutes(), c.minutes);
        EXPECT_FLOAT_EQ(label->get_Seconds(), c.seconds);
        EXPECT_NE(text->text(), CountdownLabel::kFinishedText);
    }
    const auto textObject = platform::GameObject::Create("Text");
    const auto text = textObject->AddComponent<platform::Text>();
    const auto label = platform::GameObject::Create("Countdown")->AddComponent<CountdownLabel>();
    label->set_TextObject(textObject.get());
    label->set_Remaining(0.1f);
    tick(2);
    // The exact comparison with zero needs the countdown to stop there and not run below it, and
    // the further tick must leave it unchanged.
    EXPECT_EQ(label->get_Remaining(), 0.0f);
    EXPECT_EQ(text->text(), CountdownLabel::kFinishedText);
    tick();
    EXPECT_EQ(label->get_Remaining(), 0.0f);
    label->SetMinutes(2);
    EXPECT_EQ(label->get_Remaining(), 120.0f);
    // Resetting goes to a fixed 6 seconds, not back to the 120 set just before.
    label->ResetTime();
    EXPECT_EQ(label->get_Remaining(), 6.0f);
}

}  // namespace
