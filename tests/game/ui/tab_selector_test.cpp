/*
 * Checks how a tab selector treats registered, unknown and duplicate indices, using a content
 * object that records its calls. The fixture puts a TypedObjectRegistry into the service locator
 * before a test creates its selector, and clears the locator afterwards because it is shared
 * between tests.
 */
#include "game/ui/tab_selector.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "game/framework/service_locator.h"
#include "game/data/typed_object_registry.h"
#include "platform/core/game_object.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

class CountingContent : public ITabContent {
public:
    void Show(int argument) override { shown.push_back(argument); }
    void Refresh(int argument) override { refreshed.push_back(argument); }
    void Hide() override { ++hidden; }
    std::vector<int> shown;
    std::vector<int> refreshed;
    int hidden = 0;
};

class TabSelectorTest : public platform::testing::RuntimeTest {
protected:
    TabSelectorTest() {
        ServiceLocator::Clear();
        ServiceLocator::Register(
            platform::GameObject::Create("registry")->AddComponent<TypedObjectRegistry>());
    }
    // Runs before the base class destructor, so the locator lets go of the registry component
    // before the base fixture is destroyed.
    ~TabSelectorTest() override { ServiceLocator::Clear(); }
};

TEST_F(TabSelectorTest, SelectionNotifiesAlwaysAndOnlyARegisteredIndexChangesTheContent) {
    const auto tabs = TrackedObject::Create<TabSelector>();
    EXPECT_EQ(tabs->get_SelectedIndex(), -1);
    const auto first = std::make_shared<CountingContent>();
    tabs->RegisterTab(0, {first});
    std::vector<int> heard;
    tabs->add_SelectionChanged([&](int index) { heard.push_back(index); });

    tabs->RefreshCurrent(1);  // nothing current yet
    tabs->HideCurrent();
    tabs->SetSelectedIndex(0);
    // No tab has index 5: the index moves and listeners hear it, but the current content stays the
    // one from tab 0.
    tabs->SetSelectedIndex(5);
    EXPECT_EQ(tabs->get_SelectedIndex(), 5);
    EXPECT_EQ(tabs->get_CurrentContent(), first);
    EXPECT_EQ(heard, (std::vector<int>{0, 5}));
    tabs->RefreshCurrent(3);
    // Only the 3 arrives; the refresh with 1 came before any selection and was dropped.
    EXPECT_EQ(first->refreshed, std::vector<int>{3});
    EXPECT_EQ(first->hidden, 0);
}

TEST_F(TabSelectorTest, ADuplicateIndexRaises) {
    const auto tabs = TrackedObject::Create<TabSelector>();
    tabs->RegisterTab(2, {std::make_shared<CountingContent>()});
    // The failed call leaves the first registration as the only one.
    EXPECT_THROW(tabs->RegisterTab(2, {std::make_shared<CountingContent>()}), std::invalid_argument);
    EXPECT_EQ(tabs->get_Tabs().size(), 1u);
}

}  // namespace
