// The drop-down list: the value stays inside the options, the caption shows the selected option, and
// listeners hear only real changes.
#include "platform/ui/dropdown.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/text.h"
#include "tests/platform/core/runtime_fixture.h"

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

}  // namespace
