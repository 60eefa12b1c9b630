// The settings screen's and the sub-page menu's view documents load whole and come up wired: the
// settings pages switch through their buttons, the debug rows go under their parent, and the menu's
// pages are made from the document's templates under their slots.
#include <gtest/gtest.h>

#include <optional>

#include "game/ui/screen_component_types.h"
#include "game/ui/settings/development_build_only_view.h"
#include "game/ui/settings/settings_names.h"
#include "game/ui/settings/settings_plain_views.h"
#include "game/ui/settings/settings_screen_controller.h"
#include "game/ui/settings/shortcut_list_view.h"
#include "game/ui/settings/sub_page_menu_controller.h"
#include "platform/core/build_info.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/type_registry.h"
#include "tests/game/ui/dialog_root.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// The sample resources are layered onto the fixture's own options and the runtime is restarted
// with them, so the documents can be loaded by path. The screen component types are registered
// before a test body loads a document that refers to them.
class MenuDocumentsTest : public platform::testing::RuntimeTest {
protected:
    MenuDocumentsTest() {
        restart(testing_ui::WithSampleResources(options()));
        RegisterScreenComponentTypes(platform::TypeRegistry::instance());
    }
    // The debug-build override is static and would outlive the test. Passing nullopt drops it, so
    // a later test in the same process does not inherit it.
    ~MenuDocumentsTest() override { platform::BuildInfo::setDebugBuildForTests(std::nullopt); }

    // Gives the tests a live copy rather than the loaded prefab, so their changes stay off the
    // shared resource. A path that does not load comes back as null, which is why callers assert
    // on the result before using it.
    static Ref<GameObject> Load(const char* path) {
        const Ref<GameObject> prefab = platform::Resources::Load<GameObject>(path);
        return prefab ? platform::Object::Instantiate(prefab) : nullptr;
    }
};

TEST_F(MenuDocumentsTest, TheSettingsDocumentSwitchesItsPagesAndFillsTheDebugRows) {
    // Set before the document is instantiated, so a component that checks the build type at any
    // point of its start-up finds a debug build.
    platform::BuildInfo::setDebugBuildForTests(true);
    const Ref<GameObject> view = Load("UI/Settings");
    ASSERT_TRUE(view);
    tick();
    const Ref<SettingsScreenController> controller = view->GetComponent<SettingsScreenController>();
    ASSERT_TRUE(controller && controller->Pages);
    const Ref<SettingsPages> pages = controller->Pages;
    ASSERT_TRUE(pages->MainPage && pages->DebugPage);
    // Comparing addresses shows that the page reference was remapped to this copy. A reference
    // still aimed at the prefab's own page would have a different root.
    EXPECT_EQ(&pages->MainPage->gameObject().transform().parent()->gameObject(), view.get());
    controller->ViewStack = nullptr;

    // One ordinary entry and one whose value must be hidden: the second row is expected to show
    // the mask, not "t".
    pages->DebugPage->Init({{"buildNumber", "12"}, {"sessionToken", "t"}});
    controller->OnEnter(true);
    // With a start position of 0, rfind can match only at the beginning, so a result of 0 means
    // the text begins with "Ver. " whatever number follows.
    EXPECT_EQ(pages->MainPage->VersionText->text().rfind("Ver. ", 0), 0u);
    pages->MainPage->DebugButton->Click();
    EXPECT_TRUE(pages->DebugPage->gameObject().activeSelf());
    EXPECT_FALSE(pages->MainPage->gameObject().activeSelf());

    const auto& rows = pages->DebugPage->get_Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(&rows[1]->transform().parent()->gameObject(), pages->DebugPage->RowParent.get());
    EXPECT_EQ(rows[1]->ValueText->text(), SettingsNames::kMaskedValue);
    // Each row needs a text of its own. If the copy still pointed at the template's text, filling
    // a row would write into the template.
    EXPECT_NE(rows[1]->ValueText, pages->DebugPage->RowTemplate->ValueText);
    // The development badge of the debug page is up in this build.
    const Ref<DevelopmentBuildOnlyView> badge =
        pages->DebugPage->gameObject().GetComponentInChildren<DevelopmentBuildOnlyView>();
    ASSERT_TRUE(badge && badge->Target);
    EXPECT_TRUE(badge->Target->gameObject().activeSelf());

    pages->DebugPage->BackButton->Click();
    EXPECT_TRUE(pages->MainPage->gameObject().activeSelf());
}

TEST_F(MenuDocumentsTest, TheMenuDocumentMakesItsPagesUnderTheirSlots) {
    const Ref<GameObject> view = Load("UI/SubPageMenu");
    ASSERT_TRUE(view);
    tick();
    const Ref<SubPageMenuController> menu = view->GetComponent<SubPageMenuController>();
    ASSERT_TRUE(menu && menu->Templates && menu->PageGroup);
    menu->ViewStack = nullptr;
    // Page 2 is picked first and page 0 second, leaving page 1 untouched. That proves pages are
    // made on selection: 1 is still null below, while 2 survives the switch to 0.
    menu->SelectPage(2);
    menu->SelectPage(0);
    ASSERT_TRUE(menu->Page(2) && menu->Page(0));
    EXPECT_FALSE(menu->Page(1));
    EXPECT_TRUE(menu->Page(2)->get_HasBegun());
    EXPECT_TRUE(menu->Page(0)->get_IsSetUp());
    // The slot and the template share the page's index. The page has to sit under Parents[2], yet
    // be a different object from Prefabs[2].
    EXPECT_EQ(menu->Page(2)->transform().parent(), menu->Templates->Parents[2].get());
    EXPECT_NE(menu->Page(2), menu->Templates->Prefabs[2]);
    EXPECT_EQ(menu->Page(2)->get_Mode(), 0);

    const Ref<MenuHintBubble> hint = view->GetComponentInChildren<MenuHintBubble>();
    ASSERT_TRUE(hint);
    EXPECT_FLOAT_EQ(hint->Seconds, 2.8f);
    EXPECT_FLOAT_EQ(hint->Distance, 70.0f);
    EXPECT_TRUE(view->GetComponentInChildren<ShortcutListView>());
}

}  // namespace
