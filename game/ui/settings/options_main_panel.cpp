/*
 * Runs the options screen's main panel: version line, sound sliders and link buttons. Start
 * readies the sliders, while Init sets the version line and binds the buttons; each part has its
 * own flag, so repeated calls add no second listener. Slider moves go straight to the sound
 * manager, which is looked up at each use. The support mail is built in steps: the body from the
 * player's id and the version, then the mailto address around it, which is logged and opened.
 */
#include "game/ui/settings/options_main_panel.h"

#include <string>

#include "game/data/app_settings.h"
#include "game/data/i_account_service.h"
#include "game/framework/debug_log.h"
#include "game/framework/game_object_util.h"
#include "game/framework/service_locator.h"
#include "game/services/sound_manager.h"
#include "game/ui/dialog_base.h"
#include "game/ui/settings/settings_names.h"
#include "platform/core/application.h"
#include "platform/core/text_format.h"

namespace {

std::string Version() {
    const AppSettings* const settings = ServiceLocator::Find<AppSettings>();
    return settings ? settings->get_Version() : AppSettingsBase::kDefaultVersion;
}

std::string PlayerId() {
    const IAccountService* const account = ServiceLocator::Find<IAccountService>();
    if (!account) return {};
    // Only this exception becomes an empty id, so the support mail can still be opened; its body
    // then has nothing after "Player id: ".
    try {
        return account->PlayFabId();
    } catch (const AccountStateError&) {
        return {};  // not signed in yet
    }
}

}  // namespace

void OptionsMainPanel::Awake() {
    setUseGUILayout(false);
}

void OptionsMainPanel::Start() {
    InitSoundSliders();
}

void OptionsMainPanel::SetupOnce() {
    if (setUp_) return;
    setUp_ = true;
    if (VersionText) VersionText->setText(platform::Format(SettingsNames::kVersionFormat, {Version()}));
}

void OptionsMainPanel::Init() {
    if (initialised_) return;
    initialised_ = true;
    // Has its own flag, so the version line is written once whichever of the two methods is called
    // first.
    SetupOnce();
    const std::pair<platform::Ref<platform::Button>, void (OptionsMainPanel::*)()> links[] = {
        {FirstLinkButton, &OptionsMainPanel::OpenFirstLink},
        {SecondLinkButton, &OptionsMainPanel::OpenSecondLink},
        {ThirdLinkButton, &OptionsMainPanel::OpenThirdLink},
        {DialogButton, &OptionsMainPanel::OpenDialog},
        {SupportMailButton, &OptionsMainPanel::OpenSupportMail},
    };
    // Unset buttons are skipped. The lambda copies the member pointer, since the links array is
    // gone once Init returns.
    for (const auto& link : links)
        if (link.first) link.first->AddListener([this, action = link.second] { (this->*action)(); });
}

void OptionsMainPanel::InitSoundSliders() {
    const platform::Ref<SoundManager> sound = SoundManager::get_Instance();
    if (sound) {
        // Set without notifying, so that showing the current volumes does not send them back to
        // the sound manager when this runs again.
        if (MusicSlider) MusicSlider->SetValueWithoutNotify(sound->get_MusicVolume());
        if (EffectsSlider) EffectsSlider->SetValueWithoutNotify(sound->get_EffectsVolume());
    }
    // The positions above are refreshed on each call; only the listeners are limited to once. They
    // are bound even without a sound manager, since the setters look it up on each move.
    if (slidersBound_) return;
    slidersBound_ = true;
    if (MusicSlider) MusicSlider->AddListener([this](float value) { SetMusicVolume(value); });
    if (EffectsSlider) EffectsSlider->AddListener([this](float value) { SetEffectsVolume(value); });
}

void OptionsMainPanel::SetMusicVolume(float volume) {
    if (const platform::Ref<SoundManager> sound = SoundManager::get_Instance()) sound->SetMusicVolume(volume);
}

void OptionsMainPanel::SetEffectsVolume(float volume) {
    if (const platform::Ref<SoundManager> sound = SoundManager::get_Instance()) sound->SetEffectsVolume(volume);
}

void OptionsMainPanel::OpenFirstLink() {
    platform::Application::OpenURL(SettingsNames::kFirstLinkUrl);
}

void OptionsMainPanel::OpenSecondLink() {
    platform::Application::OpenURL(SettingsNames::kSecondLinkUrl);
}

void OptionsMainPanel::OpenThirdLink() {
    platform::Application::OpenURL(SettingsNames::kThirdLinkUrl);
}

void OptionsMainPanel::ShowDialogObject(DialogBase* dialog) {
    if (dialog) GameObjectUtil::SetActiveIfChanged(dialog->gameObject(), true);
}

void OptionsMainPanel::OpenDialog() {
    if (!dialogShown_) dialogShown_ = ViewStackManager::DialogCallback(&OptionsMainPanel::ShowDialogObject);
    if (const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance())
        stack->Open(SettingsNames::kLinkDialog, *dialogShown_);
}

std::string OptionsMainPanel::EscapeForUrl(const std::string& text) {
    // Mail clients show a "+" as it stands: a space goes out as %20 like any other escaped byte.
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    // Bytes are read as unsigned: a negative char would give a bad index into kHex. A line feed,
    // 0x0A, has high half 0 and low half 10 and becomes "%0A"; the two bytes C3 A9 become
    // "%C3%A9".
    for (const unsigned char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '.' || c == '*';
        if (plain) {
            escaped += static_cast<char>(c);
        } else {
            escaped += '%';
            escaped += kHex[c >> 4];
            escaped += kHex[c & 0x0F];
        }
    }
    return escaped;
}

std::string OptionsMainPanel::BuildSupportMailBody() {
    return EscapeForUrl(std::string(SettingsNames::kSupportMailBodyStart) + PlayerId() +
                        SettingsNames::kSupportMailBodyVersion + Version());
}

std::string OptionsMainPanel::BuildSupportMailAddress() {
    const AppSettings* const settings = ServiceLocator::Find<AppSettings>();
    const std::string address = settings ? settings->supportEmailAddress : std::string();
    // Subject and body are escaped before they go in, so an "&" inside them cannot start a new
    // field of the query. "Support request" becomes "Support%20request".
    return platform::Format(SettingsNames::kSupportMailFormat,
                            {address, EscapeForUrl(SettingsNames::kSupportMailSubject), BuildSupportMailBody()});
}

void OptionsMainPanel::OpenSupportMail() {
    DebugLog::Log(SettingsNames::kSupportMailLog);
    const std::string url = BuildSupportMailAddress();
    DebugLog::Log(url);
    platform::Application::OpenURL(url);
}
