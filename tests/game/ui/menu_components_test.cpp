// The menu screens' small components: the shortcut list's details and shortcut screen, the settings
// main page's version line, the state label view and the rect transform holder.
#include <gtest/gtest.h>

#include <memory>

#include "game/backend/reward_summary.h"
#include "game/data/app_settings.h"
#include "game/framework/service_locator.h"
#include "game/ui/menu_scene_behaviour.h"
#include "game/ui/rect_transform_holder.h"
#include "game/ui/screen_holders.h"
#include "game/ui/service_screen.h"
#include "game/ui/settings/options_main_panel.h"
#include "game/ui/settings/settings_names.h"
#include "game/ui/settings/shortcut_list_view.h"
#include "game/ui/state_label_view.h"
#include "game/ui/tab_selector.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Gives each test a cleared service locator and the view stack, on which screens are opened and
// looked up by name.
class MenuComponentsTest : public platform::testing::RuntimeTest {
protected:
    MenuComponentsTest() {
        // Cleared before the stack is fetched and again in the destructor, so that services
        // registered by one test do not reach another.
        ServiceLocator::Clear();
        stack = ViewStackManager::Instance();
    }
    ~MenuComponentsTest() override { ServiceLocator::Clear(); }

    // Registers an inactive panel with the stack, so that IsShown() turns true only through the
    // code under test. The panel's name is the key for it; components may be added afterwards.
    Ref<GameObject> LoadedPanel(const char* name) {
        const Ref<GameObject> panel = GameObject::Create(name);
        panel->SetActive(false);
        stack->AddLoadedPanel(*panel);
        return panel;
    }

    Ref<ViewStackManager> stack;
};

TEST_F(MenuComponentsTest, TheShortcutListOpensItsDetailsOnlyWithData) {
    const Ref<GameObject> details = LoadedPanel(MenuSceneBehaviour::kViewName);
    const Ref<MenuSceneBehaviour> dialog = details->AddComponent<MenuSceneBehaviour>();
    const Ref<ShortcutListView> list = GameObject::Create("Shortcuts")->AddComponent<ShortcutListView>();

    // Without data the call must return quietly and leave the dialog closed, although the panel is
    // loaded and could be shown.
    list->OpenDetails();
    EXPECT_FALSE(stack->IsShown(MenuSceneBehaviour::kViewName));

    const auto summary = std::make_shared<RewardSummary>();
    list->set_Data(summary);
    list->OpenDetails();
    EXPECT_TRUE(stack->IsShown(MenuSceneBehaviour::kViewName));
    EXPECT_EQ(dialog->get_Summary(), summary);
    // Asserted because the next line calls it: opening the details must have set a close handler,
    // and running it must work.
    ASSERT_TRUE(dialog->OnClosed);
    dialog->OnClosed();
}

TEST_F(MenuComponentsTest, TheShortcutScreenShowsAloneOnItsFirstTab) {
    const Ref<GameObject> other = LoadedPanel("Other");
    // Made active first, since otherwise there would be nothing to see when the shortcut screen
    // hides the other panels.
    other->SetActive(true);
    const Ref<GameObject> panel = LoadedPanel(SettingsNames::kShortcutScreen);
    const Ref<ServiceScreen> screen = panel->AddComponent<ServiceScreen>();
    const auto tabs = std::make_shared<TabSelector>();
    // Any index but 0 would do; it makes the jump back to the first tab visible.
    tabs->SetSelectedIndex(2);
    screen->set_Argument(tabs);

    ShortcutListView::OpenShortcutScreen();
    EXPECT_TRUE(stack->IsShown(SettingsNames::kShortcutScreen));
    EXPECT_FALSE(other->activeSelf());
    EXPECT_EQ(tabs->get_SelectedIndex(), 0);

    // A screen shown with something else than a tab selector is left alone.
    screen->set_Argument(std::make_shared<ServiceScreenState>());
    // The screen is already open from the first call. What counts is that an argument of another
    // type is passed over without a failure and the screen stays shown.
    ShortcutListView::OpenShortcutScreen();
    EXPECT_TRUE(stack->IsShown(SettingsNames::kShortcutScreen));
}

TEST_F(MenuComponentsTest, TheMainPageWritesTheSettingsVersionOnce) {
    const Ref<GameObject> page = GameObject::Create("Main");
    const Ref<OptionsMainPanel> main = page->AddComponent<OptionsMainPanel>();
    main->VersionText = page->AddComponent<platform::Text>();
    main->SetupOnce();
    // The test supplies no version of its own, so the line shows the default one behind the "Ver.
    // " prefix.
    EXPECT_EQ(main->VersionText->text(), "Ver. " + std::string(AppSettingsBase::kDefaultVersion));

    // A marker text: if the second SetupOnce() wrote the version again, it would be overwritten.
    main->VersionText->setText("kept");
    main->SetupOnce();
    EXPECT_EQ(main->VersionText->text(), "kept");
    EXPECT_TRUE(main->get_SetUp());
}

TEST_F(MenuComponentsTest, AStateHidesTheSixOthersShowsItsOwnAndWritesItsLabel) {
    const Ref<StateLabelView> view = GameObject::Create("State")->AddComponent<StateLabelView>();
    // Taken by reference so that the new objects land in the view's own array. They stay active,
    // which lets the test see them being hidden.
    for (auto& element : view->Hidden) element = GameObject::Create("Other");
    // A missing element is skipped.
    view->Hidden[3] = nullptr;
    view->Shown = GameObject::Create("Own");
    // Switched off first, so that ShowState() has to turn it on.
    view->Shown->SetActive(false);
    view->Label = GameObject::Create("Label")->AddComponent<platform::Text>();
    view->ShowState("Cleared");
    for (const auto& element : view->Hidden) {
        // Passes over the slot emptied above, which has no object to check.
        if (element) {
            EXPECT_FALSE(element->activeSelf());
        }
    }
    EXPECT_TRUE(view->Shown->activeSelf());
    EXPECT_EQ(view->Label->text(), "Cleared");
}

TEST_F(MenuComponentsTest, TheHolderKeepsItsObjectsRectTransformFromWake) {
    const Ref<GameObject> object = GameObject::Create("Placed");
    const Ref<platform::RectTransform> rect = object->AddComponent<platform::RectTransform>();
    // Added after the rect transform on an active object: the holder picks up the rectangle as it
    // wakes, so it must already be there.
    const Ref<RectTransformHolder> holder = object->AddComponent<RectTransformHolder>();
    EXPECT_EQ(holder->get_Rect(), rect);
    // Replaces the kept reference, and null is accepted. The getter then returns null and does not
    // look the component up again.
    holder->set_Rect(nullptr);
    EXPECT_FALSE(holder->get_Rect());
}

}  // namespace
