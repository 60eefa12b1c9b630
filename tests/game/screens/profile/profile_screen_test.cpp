// The profile page over the local backend: the experience gauge inside the level's span, the name
// saved or put back, the link button's state, one subscription however often it starts, and a social
// link whose access token reaches the account service and no log line.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/backend/playfab/facebook_login_service.h"
#include "game/backend/services/main_data_service.h"
#include "game/data/i_wallet_balance_source.h"
#include "game/data/wallet.h"
#include "game/debug/widgets/profile_screen_view.h"
#include "game/framework/service_locator.h"
#include "game/screens/profile/profile_names.h"
#include "game/screens/profile/profile_screen.h"
#include "game/ui/gauge_bar.h"
#include "game/ui/system_dialog.h"
#include "game/ui/ui_types.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/type_registry.h"
#include "platform/kits/recording_social_login_kit.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_driver.h"
#include "tests/game/backend/analytics_test_services.h"
#include "tests/game/backend/backend_test_fixture.h"
#include "tests/game/backend/fixed_account_service.h"
#include "tests/game/ui/dialog_root.h"
#include "tests/platform/core/log_capture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Refresh never answers, neither with balances nor with an error, so the wallet changes only when
// a test writes to it.
class NoBalances : public IWalletBalanceSource {
public:
    void Refresh(const std::string&, BalancesCallback, ApiErrorCallback, RetryPolicy) override {}
};

// Stands in for the account service: it notes what a link request carried and always succeeds at
// once, before LinkFacebook returns. The error callback is never used.
class LinkingAccount : public FixedAccountService {
public:
    LinkingAccount() : FixedAccountService("player") {}
    bool IsFacebookLinked() const override { return linked; }
    void LinkFacebook(const std::string& accessToken, std::function<void()> onSuccess, ApiErrorCallback,
                      RetryPolicy retry, bool force) override {
        tokens.push_back(accessToken);
        forced = force;
        // Notes only whether a retry policy was given, not which one.
        hadRetry = static_cast<bool>(retry);
        // The state changes before the callback runs, so a page that asks IsFacebookLinked from
        // inside it already gets true.
        linked = true;
        if (onSuccess) onSuccess();
    }
    bool linked = false;
    // Both flags start at the opposite of what the link test expects, so that test cannot pass on
    // untouched defaults.
    bool forced = true;
    bool hadRetry = false;
    std::vector<std::string> tokens;
};

// Builds the page by hand under the sample UI root, with the services it needs registered first.
// Tests then change the data or the account and read the view.
class ProfileScreenTest : public BackendTest {
protected:
    ProfileScreenTest() : BackendTest(false) {
        // The restart comes first because it brings in the sample resources from which UI/UI is
        // loaded below, and the objects made afterwards belong to the restarted runtime.
        restart(testing_ui::WithSampleResources(options()));
        LogIn();
        StartManager();
        RegisterUiTypes(platform::TypeRegistry::instance());
        SystemDialog::Reset();
        // Each dialog is kept as "title: message", so one comparison covers both parts.
        SystemDialog::SetRecorder([this](const SystemDialog::Box& box) { boxes.push_back(box.title + ": " + box.message); });
        testing_ui::CreateDialogRoot();
        ServiceLocator::Register(balances);
        // The cast makes the locator file the account under the interface. Without it the type
        // would be deduced as LinkingAccount, and a lookup by interface would miss it.
        ServiceLocator::Register(static_cast<IAccountService*>(&account));
        mainDataObject = GameObject::Create("MainData");
        mainData = mainDataObject->AddComponent<MainDataService>();
        ServiceLocator::Register(mainData.get());
        // The wallet and the name must exist before the page starts, since its first display
        // already shows "Aki".
        mainData->Wallet = std::make_unique<Wallet>();
        mainData->Profile.set_Value("Aki");
        analytics.emplace();
        loginObject = GameObject::Create("FacebookLogin");
        ServiceLocator::Register(loginObject->AddComponent<FacebookLoginService>().get());
        platform::kits::SocialLoginKit::SetCurrent(&kit);

        const Ref<GameObject> ui = platform::Object::Instantiate(platform::Resources::Load<GameObject>("UI/UI"));
        // The tap path begins with UI, so the instance gets exactly that name whatever
        // instantiating called it.
        ui->setName("UI");
        screenObject = Rect("Profile", ui->transform());
        // The page stays inactive until its view is fully wired and Initialize has run, so its
        // start finds every widget.
        screenObject->SetActive(false);
        view = screenObject->AddComponent<ProfileScreenView>();
        view->NameField = Rect("Name", screenObject->transform())->AddComponent<platform::InputField>();
        view->Portrait = Rect("Portrait", screenObject->transform())->AddComponent<platform::Image>();
        view->LevelText = Rect("Level", screenObject->transform())->AddComponent<platform::Text>();
        view->ExperienceText = Rect("Experience", screenObject->transform())->AddComponent<platform::Text>();
        view->UpcomingLevelText = Rect("Upcoming", screenObject->transform())->AddComponent<platform::Text>();
        view->ExperienceGauge = Rect("Gauge", screenObject->transform())->AddComponent<GaugeBar>();
        // Rect stretches every widget over its whole parent, so they all overlap. The link button
        // is added last, which puts it on top where a tap can reach it.
        const Ref<GameObject> link = Rect("LinkButton", screenObject->transform());
        link->AddComponent<platform::Image>();
        // The label covers the whole button. It is taken out of hit testing so that the tap lands
        // on the button's image.
        Rect("Label", link->transform())->AddComponent<platform::Text>()->setRaycastTarget(false);
        view->LinkButton = link->AddComponent<platform::Button>();
        screen = screenObject->AddComponent<ProfileScreen>();
        screen->Initialize();
        screenObject->SetActive(true);
        tick(2);
    }
    ~ProfileScreenTest() override {
        // The kit is a member but is known globally by pointer, so the pointer is cleared before
        // the kit is destroyed. The dialog recorder captures this fixture and is dropped for the
        // same reason.
        platform::kits::SocialLoginKit::SetCurrent(nullptr);
        analytics.reset();
        SystemDialog::Reset();
    }
    // Anchors from 0 to 1 with no extra size make the object fill its parent, which saves giving
    // each widget a place of its own.
    static Ref<GameObject> Rect(const std::string& name, platform::Transform& parent) {
        Ref<GameObject> object = GameObject::Create(name);
        Ref<platform::RectTransform> rect = object->AddComponent<platform::RectTransform>();
        rect->SetParent(&parent, false);
        rect->setAnchorMin({0.0f, 0.0f});
        rect->setAnchorMax({1.0f, 1.0f});
        rect->setSizeDelta({0.0f, 0.0f});
        return object;
    }
    // Writes straight into the wallet. The page follows the balance by itself, so the tests read
    // the view right after this call without a refresh or a tick.
    void Experience(int xp) { mainData->Wallet->get_Balances().set_Item(Wallet::kExperienceCode, xp); }

    std::shared_ptr<NoBalances> balances = std::make_shared<NoBalances>();
    LinkingAccount account;
    platform::kits::RecordingSocialLoginKit kit;
    Ref<GameObject> mainDataObject;
    Ref<MainDataService> mainData;
    Ref<GameObject> loginObject;
    std::optional<AnalyticsTestServices> analytics;
    Ref<GameObject> screenObject;
    Ref<ProfileScreenView> view;
    Ref<ProfileScreen> screen;
    std::vector<std::string> boxes;
    platform::UiDriver driver{[this] { tick(1); }};
};

TEST_F(ProfileScreenTest, TheGaugeShowsTheProgressInsideTheLevelsSpan) {
    // The span is set before the experience, because writing the balance is what redraws the
    // gauge.
    mainData->LevelStartExperience = 150;
    mainData->LevelEndExperience = 400;
    // The gauge runs from 0 to 400 - 150 = 250. At 150 XP it is empty and at 275 it shows 125,
    // while the text keeps the full experience.
    for (const auto& [xp, progress] : {std::pair{150, 0.0f}, std::pair{275, 125.0f}}) {
        Experience(xp);
        EXPECT_FLOAT_EQ(view->ExperienceGauge->get_MaxValue(), 250.0f) << xp;
        EXPECT_FLOAT_EQ(view->ExperienceGauge->get_Value(), progress) << xp;
        EXPECT_EQ(view->ExperienceText->text(), std::to_string(xp) + " XP");
    }
    EXPECT_EQ(view->UpcomingLevelText->text(), "Next level at 400 XP");
}

TEST_F(ProfileScreenTest, ARejectedNameIsPutBackAndAnAcceptedOneShowsAtOnce) {
    EXPECT_EQ(view->NameField->text(), "Aki");
    view->NameField->SubmitText("ab");  // the backend wants 3 to 25 characters
    // The save is answered some frames later, and the rejection and its box only appear then.
    tick(6);
    EXPECT_EQ(view->NameField->text(), "Aki");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], std::string(ProfileNames::kNameRejectedTitle) + ": " + ProfileNames::kNameRejectedMessage);

    view->NameField->SubmitText("Akira");
    tick(6);
    EXPECT_EQ(view->NameField->text(), "Akira");
    EXPECT_EQ(mainData->Profile.get_Value(), "Akira");
    // The count is still the one from the rejection, so an accepted name opens no box.
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(ProfileScreenTest, ALinkedAccountGreysTheLinkButton) {
    for (const bool linked : {false, true}) {
        account.linked = linked;
        // The account is asked again at each refresh, so changing the flag is enough to take the
        // button from one state to the other.
        screen->Refresh();
        EXPECT_EQ(view->LinkButton->interactable(), !linked);
        const platform::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
        const platform::Color white{1.0f, 1.0f, 1.0f, 1.0f};
        EXPECT_EQ(view->LinkButton->gameObject().GetComponent<platform::Image>()->color(), linked ? grey : white);
        EXPECT_EQ(view->LinkButton->gameObject().GetComponentInChildren<platform::Text>()->text(),
                  linked ? ProfileNames::kLinkedCaption : ProfileNames::kNotLinkedCaption);
    }
}

TEST_F(ProfileScreenTest, ASecondStartSubscribesNothingMore) {
    const std::size_t listeners = mainData->Profile.ValueListenerCount();
    // The page already started in the fixture, so this is a second start on the same object. A
    // duplicate subscription would raise the count and handle every name change twice.
    screen->Start();
    EXPECT_EQ(mainData->Profile.ValueListenerCount(), listeners);
    // The one subscription that is left must still work after the repeated start.
    mainData->Profile.set_Value("Ren");
    EXPECT_EQ(view->NameField->text(), "Ren");
}

TEST_F(ProfileScreenTest, TheLinkTapHandsTheTokenToTheAccountServiceOnly) {
    kit.ScriptSuccess("fb-user-1");
    // The capture opens before the tap, so it covers the whole way from the login to the finished
    // link.
    platform::testing::LogCapture logs;
    ASSERT_EQ(driver.Tap("UI/Profile/LinkButton").ToString(), "done");
    tick(4);
    ASSERT_EQ(account.tokens.size(), 1u);
    const std::string token = account.tokens[0];
    EXPECT_FALSE(token.empty());
    // The token must be the kit's own, passed on unchanged.
    EXPECT_EQ(token, kit.AccessToken());
    // A first link is not forced, so an existing link elsewhere is not overridden without notice,
    // and it carries a retry policy.
    EXPECT_FALSE(account.forced);
    EXPECT_TRUE(account.hadRetry);
    EXPECT_EQ(boxes, (std::vector<std::string>{std::string(ProfileNames::kLinkedTitle) + ": " + ProfileNames::kLinkedMessage}));
    // No refresh is called here: the page has to grey the button itself once the link succeeds.
    EXPECT_FALSE(view->LinkButton->interactable());
    EXPECT_FALSE(logs.contains(token));
    // The token must not show up in a dialog either, as players can see those.
    for (const auto& box : boxes) EXPECT_EQ(box.find(token), std::string::npos) << box;
}

}  // namespace
