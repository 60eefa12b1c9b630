// The options screen's two panels: the volume sliders, the links and the support mail of the main
// panel; the info panel's settings table, its overlay toggle and the jump to the boot scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/backend/api_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/app_settings.h"
#include "game/data/inventory_index.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "game/services/scene_transition_service.h"
#include "game/services/sound_manager.h"
#include "game/ui/global_overlay.h"
#include "game/ui/settings/settings_names.h"
#include "game/ui/settings/settings_screen_controller.h"
#include "game/ui/ui_types.h"
#include "platform/core/application.h"
#include "platform/core/build_info.h"
#include "platform/core/game_object.h"
#include "platform/core/player_prefs.h"
#include "platform/core/scene_manager.h"
#include "platform/core/type_registry.h"
#include "tests/game/backend/fixed_account_service.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Holds the settings component that the panels find through the service locator. Tests change it
// through the settings field, before or between the panel's Init calls.
class OptionsPanelsTest : public platform::testing::RuntimeTest {
protected:
    OptionsPanelsTest() {
        ServiceLocator::Clear();
        RegisterUiTypes(platform::TypeRegistry::instance());
        platform::Application::clearOpenedURLs();
        settings = GameObject::Create("Settings")->AddComponent<AppSettings>();
        ServiceLocator::Register<AppSettings>(settings);
    }
    ~OptionsPanelsTest() override {
        // Both the build override and the locator are static, so they are cleared for the next
        // test.
        platform::BuildInfo::setDebugBuildForTests(std::nullopt);
        ServiceLocator::Clear();
    }

    // Builds a main panel with its sliders and buttons assigned, then lets one frame pass.
    // Volumes, services and settings that the panel reads at its start must therefore be in place
    // before this is called.
    Ref<OptionsMainPanel> MainPanel() {
        const Ref<GameObject> object = GameObject::Create("Main");
        const Ref<OptionsMainPanel> panel = object->AddComponent<OptionsMainPanel>();
        panel->MusicSlider = GameObject::Create("Music")->AddComponent<platform::Slider>();
        panel->EffectsSlider = GameObject::Create("Effects")->AddComponent<platform::Slider>();
        // The loop walks over pointers to the panel's fields, so each new button is stored in the
        // panel itself and not in a copy of the reference.
        for (auto* button : {&panel->FirstLinkButton, &panel->SecondLinkButton, &panel->ThirdLinkButton,
                             &panel->DialogButton, &panel->SupportMailButton})
            *button = GameObject::Create("Link")->AddComponent<platform::Button>();
        // The slider test never calls Init, yet expects the sliders to show the stored volumes, so
        // this frame is what brings them up to date.
        tick();
        return panel;
    }

    // Unlike MainPanel, this runs no frame. The caller can still assign the overlay toggle first,
    // and then either ticks or calls Init.
    Ref<OptionsInfoPanel> InfoPanel() {
        const Ref<GameObject> object = GameObject::Create("Info");
        const Ref<OptionsInfoPanel> panel = object->AddComponent<OptionsInfoPanel>();
        const Ref<GameObject> row = GameObject::Create("Row");
        panel->RowTemplate = row->AddComponent<KeyValueRow>();
        // Both texts hang under the template row, so copying the row also copies them and each
        // copy has its own pair to fill.
        for (auto* text : {&panel->RowTemplate->KeyText, &panel->RowTemplate->ValueText}) {
            const Ref<GameObject> child = GameObject::Create("Text");
            child->transform().SetParent(&row->transform());
            *text = child->AddComponent<platform::Text>();
        }
        panel->RowParent = GameObject::Create("Rows");
        return panel;
    }

    Ref<AppSettings> settings;
};

// The two volumes start at different values, so a slider wired to the wrong volume would show up
// at once. 0.25 and 0.5 are exact in binary, which makes the plain equality checks valid.
TEST_F(OptionsPanelsTest, ASliderMovedToItsEndPersistsOneAndLeavesTheOtherVolume) {
    const Ref<SoundManager> sound = SoundManager::get_Instance();
    sound->SetMusicVolume(0.25f);
    sound->SetEffectsVolume(0.5f);
    const Ref<OptionsMainPanel> panel = MainPanel();
    EXPECT_EQ(panel->MusicSlider->value(), 0.25f) << "the sliders start at the persisted volumes";
    EXPECT_EQ(panel->EffectsSlider->value(), 0.5f);
    // Moving the slider by code must reach the sound manager just as a drag would. The effects
    // volume stays at 0.5 here, and the music volume stays at 1 when the effects slider goes to 0.
    panel->MusicSlider->setValue(panel->MusicSlider->maxValue);
    EXPECT_EQ(sound->get_MusicVolume(), 1.0f);
    EXPECT_EQ(sound->get_EffectsVolume(), 0.5f);
    panel->EffectsSlider->setValue(0.0f);
    EXPECT_EQ(sound->get_EffectsVolume(), 0.0f);
    EXPECT_EQ(sound->get_MusicVolume(), 1.0f);
}

// Init must not stack listeners. If each call added one more, a single click would open its
// address several times and the list would be longer than three.
TEST_F(OptionsPanelsTest, TheLinkButtonsOpenTheirAddressesOnceEachAfterInitTwice) {
    const Ref<OptionsMainPanel> panel = MainPanel();
    panel->Init();
    panel->Init();
    panel->FirstLinkButton->Click();
    panel->SecondLinkButton->Click();
    panel->ThirdLinkButton->Click();
    EXPECT_EQ(platform::Application::openedURLs(),
              (std::vector<std::string>{SettingsNames::kFirstLinkUrl, SettingsNames::kSecondLinkUrl,
                                        SettingsNames::kThirdLinkUrl}));
}

TEST_F(OptionsPanelsTest, TheSupportMailGoesToTheConfiguredAddressWithAnEscapedSubjectAndThePlayersId) {
    settings->supportEmailAddress = "help@example.com";
    // The account service is registered before the panel exists, and its id has to turn up in the
    // mail's body.
    FixedAccountService account("PLAYER42");
    ServiceLocator::Register<IAccountService>(&account);
    const Ref<OptionsMainPanel> panel = MainPanel();
    panel->Init();
    panel->SupportMailButton->Click();
    const auto urls = platform::Application::openedURLs();
    ASSERT_EQ(urls.size(), 1u);
    const std::string& url = urls[0];
    // rfind from position 0 acts as a prefix test, which fixes the address and the escaped subject
    // while leaving the body free. The checks below look for the id, an escaped line break and the
    // absence of any raw space.
    EXPECT_EQ(url.rfind("mailto:help@example.com?subject=Support%20request&body=", 0), 0u) << url;
    EXPECT_NE(url.find("PLAYER42"), std::string::npos);
    EXPECT_NE(url.find("%0A"), std::string::npos) << "line breaks escaped";
    EXPECT_EQ(url.find(' '), std::string::npos);
}

// A plain TEST without the runtime fixture is enough, since the escape is a static function from
// text to text.
TEST(OptionsEscapeTest, TheEscapeWritesSpacesAsPercentTwentyAndKeepsAPlusOfTheText) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    // A space becomes %20 and a real plus becomes %2B, so the two cannot be confused when decoded.
    // The characters &, = and ? would otherwise break up the query. The accented letter is two
    // UTF-8 bytes, C3 and A9, each escaped by itself with capital hex digits. Letters, digits and
    // the marks - _ . * pass unchanged, and an empty text stays empty.
    const Case cases[] = {{"a b", "a%20b"},     {"a+b", "a%2Bb"},          {"x&y=z?", "x%26y%3Dz%3F"},
                          {"caf\xC3\xA9", "caf%C3%A9"}, {"A-z_0.9*", "A-z_0.9*"}, {"", ""}};
    for (const Case& c : cases) EXPECT_EQ(OptionsMainPanel::EscapeForUrl(c.text), c.escaped) << c.text;
}

// Works on one panel entered twice. The first Init replaces the old "99" with the inventory's
// count, 0, and makes two rows. The setting is then changed to "7" by hand; the second Init must
// neither count again nor add rows, so the row still says "0" while the setting keeps "7".
TEST_F(OptionsPanelsTest, EnteringTwiceMakesTheRowsAndTheInventorySizeOnceReplacingAnOlderValue) {
    platform::BuildInfo::setDebugBuildForTests(true);
    ApiService api;
    api.UserData = std::make_unique<UserDataStore>();
    // An empty index gives a known count of 0, which differs from both values the test writes
    // itself.
    api.UserData->get_Inventory().set_Value(std::make_shared<InventoryIndex>());
    ServiceLocator::Register(api);
    settings->SetValue(SettingsNames::kInventorySizeKey, "99");
    settings->SetValue("buildNumber", "12");
    const Ref<OptionsInfoPanel> panel = InfoPanel();
    panel->Init();
    settings->SetValue(SettingsNames::kInventorySizeKey, "7");
    panel->Init();
    ASSERT_EQ(panel->get_Rows().size(), 2u);
    EXPECT_EQ(panel->get_Rows()[1]->KeyText->text(), SettingsNames::kInventorySizeKey);
    EXPECT_EQ(panel->get_Rows()[1]->ValueText->text(), "0");
    EXPECT_EQ(&panel->get_Rows()[0]->transform().parent()->gameObject(), panel->RowParent.get());
    EXPECT_EQ(settings->get_ExtraValues().at(SettingsNames::kInventorySizeKey), "7")
        << "the second entry adds nothing";
}

// The build number is present, so the missing rows come from the build type and not from a lack of
// values. The inventory size must not be written into the settings either.
TEST_F(OptionsPanelsTest, AReleaseBuildMakesNoRows) {
    platform::BuildInfo::setDebugBuildForTests(false);
    settings->SetValue("buildNumber", "12");
    const Ref<OptionsInfoPanel> panel = InfoPanel();
    panel->Init();
    EXPECT_TRUE(panel->get_Rows().empty());
    EXPECT_FALSE(settings->get_ExtraValues().contains(SettingsNames::kInventorySizeKey));
}

TEST_F(OptionsPanelsTest, TheOverlayToggleSetsTheOverlaysSetting) {
    const Ref<GameObject> overlayObject = GameObject::Create("Overlay");
    const Ref<GlobalOverlay> overlay = overlayObject->AddComponent<GlobalOverlay>();
    overlay->overlayObject = GameObject::Create("OverlayContent");
    const Ref<OptionsInfoPanel> panel = InfoPanel();
    panel->OverlayToggle = GameObject::Create("Toggle")->AddComponent<platform::Toggle>();
    // The toggle is assigned before this frame, so the panel can hook it up when it starts.
    tick();
    panel->OverlayToggle->setIsOn(true);
    // The setting is a reference that can be null, so it is asserted once before its value is
    // read. Both directions are then checked, because a handler that only switched on would pass
    // the first half.
    ASSERT_TRUE(overlay->get_Setting());
    EXPECT_TRUE(overlay->get_Setting()->get_Value());
    panel->OverlayToggle->setIsOn(false);
    EXPECT_FALSE(overlay->get_Setting()->get_Value());
}

TEST_F(OptionsPanelsTest, LoadTargetSceneLoadsTheBootSceneAtOnceWithoutABroadcast) {
    int loads = 0;
    // The boot scene is registered with a callback that counts its loads, so no real scene is
    // needed.
    platform::SceneManager::RegisterScene(SceneTransitionService::SceneName(SceneTransitionService::kBootScene),
                                          [&] { ++loads; });
    const Ref<SceneTransitionService> service =
        GameObject::Create("Scenes")->AddComponent<SceneTransitionService>();
    ServiceLocator::Register<SceneTransitionService>(service);
    int started = 0;
    // Kept in a variable because the same callback is handed to RemoveListener afterwards. It
    // refers to a local counter, so it must be gone from the hub before the test returns.
    const MessageCallback<> onStarted = [&] { ++started; };
    MessageHub::AddListener(SceneTransitionService::kTransitionStartedEvent, onStarted);
    OptionsInfoPanel::LoadTargetScene();
    // The frame gives a load or broadcast that is put off until later the chance to show itself
    // before the counts are compared.
    tick();
    MessageHub::RemoveListener(SceneTransitionService::kTransitionStartedEvent, onStarted);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(started, 0);
}

}  // namespace
