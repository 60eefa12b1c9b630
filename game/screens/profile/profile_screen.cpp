/*
 * Runs the profile page on a shared data context that Start fills and binds to the view. Start
 * also subscribes to the profile name and the wallet balances, whose callbacks redraw the name,
 * level and gauge, and OnDestroy takes those subscriptions back. Name edits and account linking
 * are asynchronous: each sends a request and finishes in a success or failure method that updates
 * the page or opens a dialog.
 */
#include "game/screens/profile/profile_screen.h"

#include "game/backend/analytics_reports.h"
#include "game/backend/api_service.h"
#include "game/backend/playfab/facebook_login_service.h"
#include "game/backend/services/main_data_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/i_account_service.h"
#include "game/data/owned_unit_model.h"
#include "game/data/wallet.h"
#include "game/debug/widgets/profile_screen_view.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "game/screens/profile/profile_names.h"
#include "game/ui/animated_panel.h"
#include "game/ui/gauge_bar.h"
#include "game/ui/screen_data_context.h"
#include "game/ui/system_dialog.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/text_format.h"
#include "platform/kits/social_login_kit.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace {

constexpr platform::Color kLinkedColor{0.5f, 0.5f, 0.5f, 1.0f};
constexpr platform::Color kUnlinkedColor{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

void ProfileScreen::Initialize() {
    context_ = std::make_shared<ScreenDataContext>();
    view_ = gameObject().GetComponent<ProfileScreenView>();
    viewStack_ = ViewStackManager::Instance();
}

void ProfileScreen::Start() {
    ViewController::Start();
    // The context also carries the subscribed flag, so an existing one is kept rather than
    // replaced.
    if (!context_) Initialize();
    // Without a view nothing below runs and accountService_ stays null, which is why the later
    // methods check for both.
    if (!view_) return;
    view_->Bind(context_);
    context_->set_Api(&ApiService::Instance());
    MainDataService& mainData = MainDataService::Instance();
    context_->set_MainData(&mainData);
    context_->set_SecondFlag(false);
    if (view_->ExperienceGauge) view_->ExperienceGauge->SetMaxValue(ProfileNames::kGaugeStartMaximum);
    // A nonzero id means the listener is attached, so it is not added twice.
    if (view_->NameField && !endEditListener_) {
        endEditListener_ = view_->NameField->AddEndEditListener([this](const std::string& text) { OnNameEdited(text); });
    }
    if (view_->LinkButton && !linkListener_) linkListener_ = view_->LinkButton->AddListener([this] { OnLinkClicked(); });
    // Must come before RefreshPortrait, which returns early while the context has no user data.
    context_->set_UserData(context_->get_Api()->UserData.get());
    RefreshPortrait();
    if (!context_->get_Subscribed()) {
        mainData.get_Profile().AddValueListener({this, &ProfileScreen::OnNameChanged}, true);
        if (Wallet* wallet = mainData.get_Wallet()) {
            wallet->get_Balances().AddListener({this, &ProfileScreen::OnBalancesChanged}, true);
        }
        context_->set_Subscribed(true);
    }
    // RefreshLinkState and LinkAccount do nothing until this is set.
    accountService_ = &ServiceLocator::Get<IAccountService>();
}

void ProfileScreen::OnDestroy() {
    ViewController::OnDestroy();
    if (context_ && context_->get_MainData()) {
        MainDataService* mainData = context_->get_MainData();
        // Removal names the same object and method pair that Start added. Left in place, the
        // subscription would keep pointing at this screen after its destruction.
        mainData->get_Profile().RemoveValueListener({this, &ProfileScreen::OnNameChanged});
        if (Wallet* wallet = mainData->get_Wallet()) {
            wallet->get_Balances().RemoveListener({this, &ProfileScreen::OnBalancesChanged});
        }
    }
    if (view_ && view_->NameField && endEditListener_) view_->NameField->RemoveEndEditListener(endEditListener_);
    if (view_ && view_->LinkButton && linkListener_) view_->LinkButton->RemoveListener(linkListener_);
}

void ProfileScreen::ShowPage(int page) {
    // pageIndex_ is this screen's own page. With pageIndex_ 2, ShowPage(2) refreshes and plays the
    // panel with false, while ShowPage(3) skips the refresh and plays it with true.
    if (page == pageIndex_) Refresh();
    if (pagePanel_) pagePanel_->Play(page != pageIndex_);
}

void ProfileScreen::Refresh() {
    RefreshPortrait();
    RefreshLinkState();
}

void ProfileScreen::SetSecondaryOption(bool on) {
    // The flag is stored inverted: switching the option on clears it.
    if (context_) context_->set_FirstFlag(!on);
}

void ProfileScreen::OpenRelatedView() {
    // Listeners to the event take over the opening; the view stack is used only when there are
    // none.
    if (MessageHub::GetListenerCount(ProfileNames::kRelatedViewEvent) > 0) {
        MessageHub::Broadcast(ProfileNames::kRelatedViewEvent);
        return;
    }
    ShowRelatedView();
}

void ProfileScreen::ShowRelatedView() {
    if (const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance()) {
        stack->Show(ProfileNames::kRelatedView, true, nullptr);
    }
}

void ProfileScreen::RefreshPortrait() {
    if (!view_ || !view_->Portrait || !context_ || !context_->get_UserData()) return;
    const std::shared_ptr<OwnedUnitModel> best = context_->get_UserData()->GetTopRatedUnit();
    // With no top-rated unit the portrait is left as it was.
    if (!best) return;
    const platform::Ref<platform::Sprite> portrait = best->get_Portrait();
    view_->Portrait->setSprite(portrait ? portrait->name() : std::string());
}

void ProfileScreen::RefreshLinkState() {
    if (!view_ || !view_->LinkButton || !accountService_) return;
    const bool linked = accountService_->IsFacebookLinked();
    // Once linked, the button is greyed and no longer interactable, so it cannot start another
    // login.
    view_->LinkButton->setInteractable(!linked);
    if (auto image = view_->LinkButton->gameObject().GetComponent<platform::Image>()) {
        image->setColor(linked ? kLinkedColor : kUnlinkedColor);
    }
    if (auto caption = view_->LinkButton->gameObject().GetComponentInChildren<platform::Text>()) {
        caption->setText(linked ? ProfileNames::kLinkedCaption : ProfileNames::kNotLinkedCaption);
    }
}

// Ignores the map it is given and reads the wallet instead, then draws the experience relative to
// the current level.
void ProfileScreen::OnBalancesChanged(const std::unordered_map<std::string, std::int32_t>&) {
    if (!view_ || !context_ || !context_->get_MainData()) return;
    MainDataService& mainData = *context_->get_MainData();
    const Wallet* wallet = mainData.get_Wallet();
    if (!wallet) return;
    GaugeBar* gauge = view_->ExperienceGauge.get();
    std::int32_t xp = wallet->get_Experience();
    if (gauge) gauge->SetValue(static_cast<float>(xp));
    std::int32_t start = 0;
    std::int32_t upcoming = 0;
    std::int32_t previous = 0;
    mainData.GetLevelRange(start, upcoming, previous);
    xp = wallet->get_Experience();
    if (gauge) {
        const float shown = gauge->get_Value();
        // The gauge covers only the current level: with start 300, upcoming 500 and 350 XP, the
        // maximum is 200 and the final value 50. The texts below keep the absolute numbers, 350
        // and 500.
        gauge->SetMaxValue(static_cast<float>(upcoming - start));
        // Instant is on only while the displayed value is set again under the new maximum; it must
        // be off again before the final value is set.
        gauge->Instant = true;
        gauge->SetValue(shown);
        gauge->Instant = false;
        gauge->SetValue(static_cast<float>(xp - start));
    }
    if (view_->LevelText) view_->LevelText->setText(platform::Format(ProfileNames::kLevelFormat, {mainData.Level.get_Value()}));
    if (view_->ExperienceText) view_->ExperienceText->setText(platform::Format(ProfileNames::kExperienceFormat, {xp}));
    if (view_->UpcomingLevelText) {
        view_->UpcomingLevelText->setText(platform::Format(ProfileNames::kUpcomingFormat, {upcoming}));
    }
}

void ProfileScreen::OnNameEdited(const std::string& text) {
    if (!context_ || !context_->get_MainData()) return;
    // The answer may arrive after the screen is gone, so both callbacks check the reference before
    // using it.
    const platform::Ref<ProfileScreen> self(this);
    context_->get_MainData()->SubmitPlayerName(
        text,
        [self](const std::string& saved) {
            if (self) self->OnNameSaved(saved);
        },
        [self](const std::string& error) {
            if (self) self->OnNameRejected(error);
        });
}

void ProfileScreen::OnNameSaved(const std::string& text) {
    // What gets stored and displayed is the text the service hands back, which need not be the
    // text typed.
    if (context_ && context_->get_MainData()) context_->get_MainData()->get_Profile().set_Value(text);
    if (view_ && view_->NameField) view_->NameField->setText(text);
}

void ProfileScreen::OnNameRejected(const std::string&) {
    SystemDialog::Show(ProfileNames::kNameRejectedTitle, ProfileNames::kNameRejectedMessage, ProfileNames::kOkButton);
    if (view_ && view_->NameField && context_ && context_->get_MainData()) {
        // Replaces the rejected text with the name still held in the profile.
        view_->NameField->setText(context_->get_MainData()->get_Profile().get_Value());
    }
}

void ProfileScreen::OnNameChanged(const std::string& text) {
    if (view_ && view_->NameField) view_->NameField->setText(text);
}

void ProfileScreen::OnLinkClicked() {
    FacebookLoginService* login = FacebookLoginService::Instance();
    if (!login) {
        // A missing login service takes the same path as a failed login, with kNoKit as its
        // message.
        OnLoginFailed(FacebookLoginService::kNoKit);
        return;
    }
    const platform::Ref<ProfileScreen> self(this);
    // Linking takes two steps: the social login first, then LinkAccount once that succeeds.
    login->Login(
        [self] {
            if (self) self->LinkAccount();
        },
        [self](const std::string& message) {
            if (self) self->OnLoginFailed(message);
        });
}

void ProfileScreen::LinkAccount() {
    if (!accountService_) return;
    // The token goes to the account service as a credential only: it is never logged or shown.
    const platform::kits::SocialLoginKit* kit = platform::kits::SocialLoginKit::Current();
    // Login's success callback carries no token, so it is read from the kit here, after the login.
    const std::string token = kit ? kit->AccessToken() : std::string();
    const platform::Ref<ProfileScreen> self(this);
    // The first two callbacks need the screen and check for it; OnServerError is static and works
    // without one.
    accountService_->LinkFacebook(
        token,
        [self] {
            if (self) self->OnLinked();
        },
        [self](const ApiError& error) {
            if (self) self->OnLinkFailed(error);
        },
        &ProfileScreen::OnServerError, false);
}

void ProfileScreen::OnLinked() {
    AnalyticsReports::ReportAction(ProfileNames::kLinkAction);
    SystemDialog::Show(ProfileNames::kLinkedTitle, ProfileNames::kLinkedMessage, ProfileNames::kOkButton);
    // Asks the account service again, so the button shows the state the service reports.
    RefreshLinkState();
}

void ProfileScreen::OnLoginFailed(const std::string& message) {
    SystemDialog::ShowError(message);
    RefreshLinkState();
}

// The error's details are dropped in favour of the default box; the button is not touched.
void ProfileScreen::OnLinkFailed(const ApiError&) { SystemDialog::ShowDefaultError(); }

bool ProfileScreen::OnServerError(const ApiError& error, std::function<void()> retry) {
    // The box takes over retry, so repeating the request is left to it.
    SystemDialog::ShowServerError(error.get_Message(), std::move(retry));
    return true;
}
