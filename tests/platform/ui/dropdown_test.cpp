// The drop-down list: the value stays inside the options, the caption shows the selected option, and
// listeners hear only real changes.
#include "platform/ui/dropdown.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/game_object.h"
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

}  // namespace
