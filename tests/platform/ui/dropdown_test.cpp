// The drop-down list: the value stays inside the options, the caption shows the selected option,
// listeners hear only real changes, and taps through the UI driver open the list and choose an option.
#include "platform/ui/dropdown.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_driver.h"
#include "tests/platform/core/runtime_fixture.h"
#include "tests/platform/ui/pointer_scene.h"

namespace {

using DropdownTest = platform::testing::RuntimeTest;

TEST_F(DropdownTest, TheValueStaysInsideTheOptionsAndTheCaptionFollowsIt) {
    auto list = platform::GameObject::Create("List")->AddComponent<platform::Dropdown>();
    list->captionText = platform::GameObject::Create("Caption")->AddComponent<platform::Text>();
    std::vector<int> heard;
    list->AddListener([&](int value) { heard.push_back(value); });
    list->AddOptions({"a", "b", "c"});
    list->setValue(7);
    EXPECT_EQ(list->value(), 2);
    EXPECT_EQ(list->captionText->text(), "c");
    list->setValue(2);
    list->ClearOptions();
    list->AddOptions({"x"});
    list->RefreshShownValue();
    EXPECT_EQ(list->value(), 0);
    EXPECT_EQ(list->shownText(), "x");
    EXPECT_EQ(heard, (std::vector<int>{2})) << "setting the same value again is no change";
}

// A dropdown that reports its list closing, as derived dropdowns do.
class ClosingDropdown : public platform::Dropdown {
public:
    int closed = 0;

protected:
    void DestroyDropdownList(platform::GameObject& list) override {
        platform::Dropdown::DestroyDropdownList(list);
        ++closed;
    }
};

TEST_F(DropdownTest, TheOptionListOpensUnderTheDropdownAndAPickClosesIt) {
    auto list = platform::GameObject::Create("List")->AddComponent<ClosingDropdown>();
    std::vector<int> heard;
    const auto id = list->AddListener([&](int value) { heard.push_back(value); });
    list->AddOptions({"a", "b"});
    list->Show();
    ASSERT_TRUE(list->isExpanded());
    EXPECT_EQ(list->optionList()->transform().parent(), &list->transform());
    EXPECT_EQ(list->optionList()->transform().childCount(), 2);
    list->ChooseOption(1);
    EXPECT_EQ(heard, (std::vector<int>{1}));
    EXPECT_FALSE(list->isExpanded());
    EXPECT_EQ(list->closed, 1);

    list->Hide();  // nothing open: nothing closes
    EXPECT_EQ(list->closed, 1);
    list->RemoveListener(id);
    list->setValue(0);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(list->listenerCount(), 0u);
}

// A 1280 x 720 canvas with a 200 x 40 dropdown of three options in its middle, and a button placed
// after it right where the open list's second row hangs.
class DropdownTapTest : public platform::testing::RuntimeTest {
protected:
    DropdownTapTest() {
        using namespace platform;
        canvas = platform::testing::PointerScene();
        canvas->gameObject().AddComponent<Canvas>();
        Ref<RectTransform> rect = GameObject::Create("Fighters")->AddComponent<RectTransform>();
        rect->SetParent(canvas.get(), false);
        rect->setSizeDelta({200.0f, 40.0f});
        rect->setAnchoredPosition({0.0f, 0.0f});
        rect->gameObject().AddComponent<Image>();
        dropdown = rect->gameObject().AddComponent<ClosingDropdown>();
        dropdown->captionText = GameObject::Create("Caption")->AddComponent<Text>();
        dropdown->AddOptions({"Kaito", "Mira", "Ren"});
        dropdown->RefreshShownValue();
        dropdown->AddListener([this](int value) { heard.push_back(value); });
        // Row 1 spans 40 to 80 below the dropdown's bottom edge (y 340): its centre is at y 280.
        Ref<RectTransform> later = GameObject::Create("Later")->AddComponent<RectTransform>();
        later->SetParent(canvas.get(), false);
        later->setSizeDelta({200.0f, 40.0f});
        later->setAnchoredPosition({0.0f, -80.0f});
        later->gameObject().AddComponent<Image>();
        later->gameObject().AddComponent<Button>()->AddListener([this] { ++laterClicks; });
    }
    ~DropdownTapTest() override { platform::Input::Reset(); }

    platform::UiDriver driver{[this] { tick(); }};
    platform::Ref<platform::RectTransform> canvas;
    platform::Ref<ClosingDropdown> dropdown;
    std::vector<int> heard;
    int laterClicks = 0;
};

TEST_F(DropdownTapTest, ATapOpensTheListAndATapOnAnOptionChoosesItAndCloses) {
    EXPECT_EQ(driver.Tap("Canvas/Fighters").ToString(), "done");
    ASSERT_TRUE(dropdown->isExpanded());
    ASSERT_EQ(dropdown->optionList()->transform().childCount(), 3);
    EXPECT_EQ(dropdown->optionList()
                  ->transform()
                  .GetChild(1)
                  .GetChild(0)
                  .gameObject()
                  .GetComponent<platform::Text>()
                  ->text(),
              "Mira");
    // The open list lies over the button placed after the dropdown.
    EXPECT_EQ(driver.Tap("Canvas/Fighters/DropdownList/Item1").ToString(), "done");
    EXPECT_EQ(heard, std::vector<int>{1});
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(dropdown->captionText->text(), "Mira");
    EXPECT_EQ(laterClicks, 0);
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->closed, 1);
    tick();  // the list's object goes at the end of the frame
    EXPECT_EQ(driver.Tap("Canvas/Later").ToString(), "done");
    EXPECT_EQ(laterClicks, 1);
}

TEST_F(DropdownTapTest, ASecondTapClosesTheListAndAnOffDropdownStaysShut) {
    EXPECT_EQ(driver.Tap("Canvas/Fighters").ToString(), "done");
    ASSERT_TRUE(dropdown->isExpanded());
    EXPECT_EQ(driver.Tap("Canvas/Fighters").ToString(), "done");
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->closed, 1);
    // Choosing the option already chosen closes the list and tells nobody.
    driver.Tap("Canvas/Fighters");
    EXPECT_EQ(driver.Tap("Canvas/Fighters/DropdownList/Item0").ToString(), "done");
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_TRUE(heard.empty());

    dropdown->setInteractable(false);
    tick();
    EXPECT_EQ(driver.Tap("Canvas/Fighters").ToString(), "done");
    EXPECT_FALSE(dropdown->isExpanded());
}

}  // namespace
