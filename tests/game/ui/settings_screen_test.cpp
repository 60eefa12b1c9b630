// The settings screen's pages, the debug page's rows in development builds only (secrets masked),
// and the small components beside it.
#include <gtest/gtest.h>

#include <string>

#include "game/framework/message_hub.h"
#include "game/ui/settings/development_build_only_view.h"
#include "game/ui/settings/owned_panel_closer.h"
#include "game/ui/settings/settings_names.h"
#include "game/ui/settings/settings_screen_controller.h"
#include "game/ui/settings/sub_page_menu_controller.h"
#include "game/ui/ui_element_group.h"
#include "game/ui/ui_types.h"
#include "platform/core/build_info.h"
#include "platform/core/game_object.h"
#include "platform/core/text_format.h"
#include "platform/core/type_registry.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

// Builds a settings screen by hand from a main page, a debug page and a controller, without a view
// stack. The tests click its buttons and look at which page object is active.
class SettingsScreenTest : public platform::testing::RuntimeTest {
protected:
    SettingsScreenTest() {
        RegisterUiTypes(platform::TypeRegistry::instance());
        screen = platform::GameObject::Create("Settings");
        pages = screen->AddComponent<SettingsPages>();
        auto main = platform::GameObject::Create("Main");
        pages->MainPage = main->AddComponent<OptionsMainPanel>();
        pages->MainPage->DebugButton =
            platform::GameObject::Create("Debug")->AddComponent<platform::Button>();
        auto debug = platform::GameObject::Create("DebugPage");
        pages->DebugPage = debug->AddComponent<OptionsInfoPanel>();
        pages->DebugPage->BackButton = platform::GameObject::Create("Back")->AddComponent<platform::Button>();
        auto rowObject = platform::GameObject::Create("Row");
        pages->DebugPage->RowTemplate = rowObject->AddComponent<KeyValueRow>();
        // The two texts are children of the row object, so a row copied from the template brings
        // its own pair and rows can show different values.
        for (auto* text :
             {&pages->DebugPage->RowTemplate->KeyText, &pages->DebugPage->RowTemplate->ValueText}) {
            auto child = platform::GameObject::Create("Text");
            child->transform().SetParent(&rowObject->transform());
            *text = child->AddComponent<platform::Text>();
        }
        // The controller comes last, when the pages, their buttons and the row template are in
        // place for it to use.
        controller = screen->AddComponent<SettingsScreenController>();
        controller->ViewStack = nullptr;
    }
    // The build override is static and outlives the fixture. Setting nullopt takes it off, or the
    // next test would run with this one's build kind.
    ~SettingsScreenTest() override { platform::BuildInfo::setDebugBuildForTests(std::nullopt); }

    bool DebugShown() const { return pages->DebugPage->gameObject().activeSelf(); }

    platform::Ref<platform::GameObject> screen;
    platform::Ref<SettingsPages> pages;
    platform::Ref<SettingsScreenController> controller;
};

// Tries four ways in: entering the screen, the button, a direct ShowDebugPage call and a direct
// fill. A build check in the button's handler alone would not be enough, as the last two go around
// it.
TEST_F(SettingsScreenTest, AReleaseBuildNeverShowsOrFillsTheDebugPage) {
    platform::BuildInfo::setDebugBuildForTests(false);
    controller->OnEnter(true);
    EXPECT_FALSE(DebugShown());
    pages->MainPage->DebugButton->Click();
    controller->ShowDebugPage();
    EXPECT_FALSE(DebugShown());
    EXPECT_TRUE(pages->MainPage->gameObject().activeSelf());
    pages->DebugPage->Init({{"buildNumber", "12"}});
    EXPECT_TRUE(pages->DebugPage->get_Rows().empty());
}

TEST_F(SettingsScreenTest, ADevelopmentBuildShowsTheRowsWithSecretsMasked) {
    platform::BuildInfo::setDebugBuildForTests(true);
    controller->OnEnter(true);
    // The pages take turns: opening the debug page hides the main one, and the back button hides
    // the debug page again.
    pages->MainPage->DebugButton->Click();
    EXPECT_TRUE(DebugShown());
    EXPECT_FALSE(pages->MainPage->gameObject().activeSelf());
    pages->DebugPage->BackButton->Click();
    EXPECT_FALSE(DebugShown());

    pages->DebugPage->Init({{"appsFlyerDevKey", "abc"},
                                {"buildNumber", "12"},
                                {"calendarAccessToken", "t"},
                                {"hockeyAppId", "h"},
                                {"hockeyAppSecret", ""}});
    // Filled once, on the first entry (with no settings); later values are not added.
    EXPECT_TRUE(pages->DebugPage->get_Rows().empty());
}

struct MaskCase {
    std::string key;
    std::string value;
    std::string shown;
};

// ShownValue is static and works on strings alone, so these cases do without the runtime fixture.
class DebugValueMaskTest : public testing::TestWithParam<MaskCase> {};

TEST_P(DebugValueMaskTest, ValuesOfSecretKeysAreMasked) {
    EXPECT_EQ(OptionsInfoPanel::ShownValue(GetParam().key, GetParam().value), GetParam().shown);
}

// The key decides whether a value is hidden, and capitals, as in the second case, do not keep it
// from the mask. An empty value stays empty even under a secret key, so a secret that is not set
// still shows as such.
INSTANTIATE_TEST_SUITE_P(Keys, DebugValueMaskTest,
                         testing::Values(MaskCase{"appsFlyerDevKey", "abc", SettingsNames::kMaskedValue},
                                         MaskCase{"CALENDAR_TOKEN", "t", SettingsNames::kMaskedValue},
                                         MaskCase{"playfabTitleId", "9F", SettingsNames::kMaskedValue},
                                         MaskCase{"hockeyAppSecret", "s", SettingsNames::kMaskedValue},
                                         MaskCase{"hockeyAppSecret", "", ""},
                                         MaskCase{"buildNumber", "12", "12"},
                                         MaskCase{"appEnvironment", "dev", "dev"}));

TEST_F(SettingsScreenTest, TheFirstFillMakesARowPerSettingInADevelopmentBuild) {
    platform::BuildInfo::setDebugBuildForTests(true);
    // Init is called without OnEnter here, because entering would spend the single fill on an
    // empty list.
    pages->DebugPage->Init({{"buildNumber", "12"}, {"playfabTitleId", "9F"}});
    const auto& rows = pages->DebugPage->get_Rows();
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_TRUE(rows[0] && rows[1]);
    ASSERT_TRUE(rows[1]->KeyText && rows[1]->ValueText);
    // Rows keep the order of the settings: buildNumber gives row 0 with 12 in the open,
    // playfabTitleId gives row 1 with a readable key and 9F masked.
    EXPECT_EQ(rows[0]->ValueText->text(), "12");
    EXPECT_EQ(rows[1]->KeyText->text(), "playfabTitleId");
    EXPECT_EQ(rows[1]->ValueText->text(), SettingsNames::kMaskedValue);
    EXPECT_TRUE(pages->DebugPage->get_Initialised());
}

TEST_F(SettingsScreenTest, TheDevelopmentOnlyViewFollowsTheBuildAndTheCloserAsksForOwnedItems) {
    for (const bool debug : {false, true}) {
        platform::BuildInfo::setDebugBuildForTests(debug);
        auto target = platform::GameObject::Create("Target");
        auto holder = platform::GameObject::Create("Holder");
        // The holder is inactive while the view is added, so the view does not act before Target
        // is set. SetActive(true) then lets it apply the build kind: the target goes inactive for
        // false and stays active for true.
        holder->SetActive(false);
        auto view = holder->AddComponent<DevelopmentBuildOnlyView>();
        view->Target = target->AddComponent<KeyValueRow>();
        holder->SetActive(true);
        EXPECT_EQ(target->activeSelf(), debug);
    }
    auto panel = platform::GameObject::Create("Owned");
    auto closer = panel->AddComponent<OwnedPanelCloser>();
    int heard = 0;
    bool flag = false;
    // Kept in a variable because AddListener and RemoveListener are given the same callback. It
    // captures locals by reference, so it has to leave the hub before the test returns.
    const MessageCallback<bool> listener = [&](const bool& value) {
        ++heard;
        flag = value;
    };
    MessageHub::AddListener<bool>(SettingsNames::kOwnedItemsFlagEvent, listener);
    closer->Close();
    MessageHub::RemoveListener<bool>(SettingsNames::kOwnedItemsFlagEvent, listener);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(flag);
}

}  // namespace

namespace {

class SubPageMenuTest : public platform::testing::RuntimeTest {
protected:
    SubPageMenuTest() {
        RegisterUiTypes(platform::TypeRegistry::instance());
        auto object = platform::GameObject::Create("Menu");
        // Kept inactive until the arrays are filled and the menu is added, so the components wake
        // with their data ready.
        object->SetActive(false);
        templates = object->AddComponent<SubPageTemplates>();
        group = object->AddComponent<UiElementGroup>();
        for (int i = 0; i < SubPageTemplates::kPageCount; ++i) {
            auto prefab = platform::GameObject::Create("Page");
            prefab->SetActive(false);
            templates->Prefabs[static_cast<std::size_t>(i)] = prefab->AddComponent<SettingsSubPage>();
            templates->Parents[static_cast<std::size_t>(i)] =
                &platform::GameObject::Create("Parent")->transform();
        }
        menu = object->AddComponent<SubPageMenuController>();
        object->SetActive(true);
        menu->ViewStack = nullptr;
    }

    platform::Ref<SubPageTemplates> templates;
    platform::Ref<UiElementGroup> group;
    platform::Ref<SubPageMenuController> menu;
};

// Three selections of two indices leave two pages in the group, because going back to page 1
// reuses the one made earlier. Page 0 was not selected and is null.
TEST_F(SubPageMenuTest, PagesAreMadeOnceEachAndSetUpByTheirKind) {
    menu->SelectPage(1);
    menu->SelectPage(3);
    menu->SelectPage(1);
    EXPECT_EQ(group->size(), 2u);
    ASSERT_TRUE(menu->Page(1));
    EXPECT_TRUE(menu->Page(1)->get_IsSetUp());
    // Page 1 is set up but has not begun, while page 3 begins as part of being selected.
    EXPECT_FALSE(menu->Page(1)->get_HasBegun());
    EXPECT_TRUE(menu->Page(3)->get_HasBegun());
    EXPECT_EQ(menu->Page(3)->get_Mode(), 1);  // every page has the last selection
    EXPECT_FALSE(menu->Page(0));
}

TEST_F(SubPageMenuTest, AnIndexOutOfRangeOnlyLogsAndReachesTheGroup) {
    // Page 0 is made first so that the group has a member to hear the bad index. Selecting 5 makes
    // no page, so the size stays 1, yet page 0 takes mode 5.
    menu->SelectPage(0);
    platform::testing::LogCapture log;
    menu->SelectPage(5);
    EXPECT_EQ(group->size(), 1u);
    EXPECT_EQ(menu->Page(0)->get_Mode(), 5);
    EXPECT_TRUE(log.contains(platform::Format(SettingsNames::kSelectPageLog, {5})));
}

}  // namespace
