/*
 * Covers two ways of tying toggles to data: a button view that shows a node's flags and reports
 * taps, and a binding that passes on a fixed value when its toggle goes on. Both must tell a
 * user's change from one the code makes or should ignore.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/data/progress_node.h"
#include "game/ui/toggle_binder_button.h"
#include "game/ui/toggle_value_binding.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::Ref;
using platform::Toggle;

class ToggleBinderButtonTest : public platform::testing::RuntimeTest {
protected:
    ToggleBinderButtonTest() {
        // Wired while inactive, so Awake sees the references.
        object = platform::GameObject::Create("NodeButton");
        object->SetActive(false);
        view = object->AddComponent<ToggleBinderButton>();
        view->Button = object->AddComponent<platform::Button>();
        view->Label = object->AddComponent<platform::Text>();
        view->Label->setText("Chapter 2");
        view->CompletedToggle = platform::GameObject::Create("Completed")->AddComponent<Toggle>();
        view->LockedToggle = platform::GameObject::Create("Locked")->AddComponent<Toggle>();
        // Records each report, so a test can tell silence from a wrong value.
        view->ToggleChanged = [this](const std::string& label, const bool value) {
            changes.emplace_back(label, value);
        };
        object->SetActive(true);
    }

    Ref<platform::GameObject> object;
    Ref<ToggleBinderButton> view;
    std::vector<std::pair<std::string, bool>> changes;
};

TEST_F(ToggleBinderButtonTest, SetDataShowsTheNodesFlagsWithoutReportingThem) {
    ProgressNode node;
    node.set_IsCompleted(true);
    node.set_IsLocked(true);
    // Both toggles go from off to on here, which would give two reports if ToggleChanged were not
    // held back during the update.
    view->SetData(&node);
    EXPECT_TRUE(view->CompletedToggle->isOn());
    EXPECT_TRUE(view->LockedToggle->isOn());
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(view->LockedToggle->interactable());
    // The callback is back after the update.
    EXPECT_TRUE(view->ToggleChanged);
}

TEST_F(ToggleBinderButtonTest, ATapOnTheCompletedToggleReportsTheLabelAndTheValue) {
    // The toggle starts off, so one tap reports true, together with the text of the Label
    // component.
    ASSERT_TRUE(view->CompletedToggle->Click());
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::make_pair(std::string("Chapter 2"), true));
    std::string clicked;
    view->Callback = [&](const std::string& text) { clicked = text; };
    view->Button->Click();
    EXPECT_EQ(clicked, "Chapter 2");
}

TEST_F(ToggleBinderButtonTest, ToggleValueBindingCallsOnlyWhenSwitchedOnAndUnbindClearsEveryListener) {
    ToggleValueBinding<int> binding;
    binding.Toggle = platform::GameObject::Create("Choice")->AddComponent<Toggle>();
    binding.Value = 42;
    int othersCalled = 0;
    // Added directly to the toggle, outside the binding, to show what Unbind does to listeners it
    // did not add.
    binding.Toggle->AddListener([&](bool) { ++othersCalled; });
    std::vector<int> received;
    binding.Bind([&](const int value) { received.push_back(value); });

    binding.Toggle->setIsOn(true);
    binding.Toggle->setIsOn(false);
    // Two switches, on then off, give one 42, while the plain listener counts both.
    EXPECT_EQ(received, std::vector<int>{42});
    EXPECT_EQ(othersCalled, 2);

    binding.Unbind();
    EXPECT_EQ(binding.Toggle->listenerCount(), 0u);
    // The toggle was off, so this is a real change, and neither listener hears it any more.
    binding.Toggle->setIsOn(true);
    EXPECT_EQ(received.size(), 1u);
    EXPECT_EQ(othersCalled, 2);
}

}  // namespace
