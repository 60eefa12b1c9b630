// The menu navigation controller: its view bound to a model at start, and its four openers each
// showing one fixed panel with the others hidden.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/debug/views/menu_navigation_view.h"
#include "game/framework/service_locator.h"
#include "game/screens/story/menu_navigation_controller.h"
#include "game/ui/home/home_names.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// The openers are static and act on the shared view stack, so the fixture keeps hold of that same
// instance to register panels and to ask what is shown.
class MenuNavigationTest : public platform::testing::RuntimeTest {
protected:
    MenuNavigationTest() {
        // The locator is emptied before the stack is fetched, so nothing registered by an earlier
        // test is in the way.
        ServiceLocator::Clear();
        stack = ViewStackManager::Instance();
    }
    ~MenuNavigationTest() override { ServiceLocator::Clear(); }

    Ref<ViewStackManager> stack;
};

TEST_F(MenuNavigationTest, TheViewIsBoundToTheControllersModelAtStart) {
    const Ref<GameObject> menu = GameObject::Create("Menu");
    const Ref<MenuNavigationView> view = menu->AddComponent<MenuNavigationView>();
    const Ref<MenuNavigationController> controller = menu->AddComponent<MenuNavigationController>();
    // Model and binding appear with the first frame, when the components start. Before this tick
    // there is nothing to compare.
    tick();
    ASSERT_TRUE(controller->get_Model());
    EXPECT_EQ(view->get_Model(), controller->get_Model());
    EXPECT_EQ(controller->get_View(), view);
}

TEST_F(MenuNavigationTest, EachOpenerShowsItsPanelAlone) {
    // Plain function pointers are enough, because the openers need no controller object.
    const std::vector<std::pair<const char*, void (*)()>> openers = {
        {HomeNames::kTabbedPanel, &MenuNavigationController::OpenServiceScreen},
        {HomeNames::kPanel2, &MenuNavigationController::OpenPanelA},
        {HomeNames::kPanel3, &MenuNavigationController::OpenPanelB},
        {HomeNames::kPanel1, &MenuNavigationController::OpenFilteredListPanel},
    };
    // All four panels are registered, hidden, before the first opener runs, so each opener has
    // three others it could wrongly leave visible.
    for (const auto& [name, open] : openers) {
        const Ref<GameObject> panel = GameObject::Create(name);
        panel->SetActive(false);
        stack->AddLoadedPanel(*panel);
    }
    for (const auto& [name, open] : openers) {
        open();
        // From the second opener on, this also shows that the panel opened before has been hidden
        // again. The names are compared as strings because comparing the two pointers would
        // compare addresses.
        for (const auto& [other, unused] : openers)
            EXPECT_EQ(stack->IsShown(other), std::string(other) == name) << name << " / " << other;
    }
}

}  // namespace
