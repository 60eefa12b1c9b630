// The slider's clamped value, the image's cross-fade, the input field's end of edit and the canvas
// group's alpha tween.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using SmallWidgetsTest = platform::testing::RuntimeTest;

// Values are clamped before they are compared with the current one: 9 becomes 4 and is reported,
// the following 4 is no change and stays silent, and 3 is reported. The normalized value is (3 -
// 2) / (4 - 2) = 0.5.
TEST_F(SmallWidgetsTest, TheSliderKeepsItsValueBetweenTheBoundsAndReportsRealChanges) {
    auto slider = platform::GameObject::Create("Slider")->AddComponent<platform::Slider>();
    slider->minValue = 2.0f;
    slider->maxValue = 4.0f;
    std::vector<float> heard;
    const auto id = slider->AddListener([&](float value) { heard.push_back(value); });
    slider->setValue(9.0f);
    slider->setValue(4.0f);
    slider->setValue(3.0f);
    EXPECT_EQ(heard, (std::vector<float>{4.0f, 3.0f}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.5f);
    slider->SetValueWithoutNotify(-1.0f);
    EXPECT_FLOAT_EQ(slider->value(), 2.0f);
    slider->RemoveListener(id);
    // This is a real change from 2 to 3, so the unchanged count shows that the listener is gone.
    slider->setValue(3.0f);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(SmallWidgetsTest, ACrossFadeOfNoDurationIsImmediateAndALongerOneRunsOnTheClock) {
    auto image = platform::GameObject::Create("Image")->AddComponent<platform::Image>();
    image->CrossFadeAlpha(0.0f, 0.0f, true);
    EXPECT_FLOAT_EQ(image->color().a, 0.0f);
    EXPECT_TRUE(image->lastFadeIgnoredTimeScale());
    image->CrossFadeAlpha(1.0f, 0.5f, false);
    // Starting a timed fade leaves alpha where it was; the ticks move it.
    EXPECT_FLOAT_EQ(image->color().a, 0.0f);
    tick(3);
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);
    // A new fade replaces a running one.
    image->CrossFadeAlpha(0.0f, 1.0f, false);
    // If the one-second fade to 0 were still running, the five ticks below would pull alpha away
    // from 1.
    image->CrossFadeAlpha(1.0f, 0.0f, false);
    tick(5);
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);
}

// setText changes the text without telling the end-of-edit listeners, while SubmitText both
// replaces the text and hands it to them.
TEST_F(SmallWidgetsTest, EndOfEditHandsTheListenersTheSubmittedText) {
    auto field = platform::GameObject::Create("Field")->AddComponent<platform::InputField>();
    std::vector<std::string> heard;
    field->AddEndEditListener([&](const std::string& text) { heard.push_back(text); });
    field->setText("typed");
    EXPECT_TRUE(heard.empty());
    field->SubmitText("Blitz");
    EXPECT_EQ(field->text(), "Blitz");
    EXPECT_EQ(heard, (std::vector<std::string>{"Blitz"}));
}

TEST_F(SmallWidgetsTest, TheCanvasGroupAlphaTweensOnItsObject) {
    auto group = platform::GameObject::Create("Group")->AddComponent<platform::CanvasGroup>();
    group->alpha = 0.0f;
    bool done = false;
    // The callback writes to a local by reference, so the tween has to finish while the test body
    // is still running. IsTweening finds the tween through the group's game object, which is the
    // key it is registered under.
    group->TweenAlpha(1.0f, 0.5f).setOnComplete([&done] { done = true; });
    EXPECT_TRUE(platform::Tween::IsTweening(group->gameObject()));
    tick(3);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(done);
}

}  // namespace
