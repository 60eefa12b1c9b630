/*
 * Runs the settings screen as two pages that replace each other, and ties three buttons and the
 * back event to their actions. Awake fills in empty references, activation subscribes to the back
 * event, and each entry shows the main page, initialises the panels and wires the buttons anew.
 * The listener ids kept from that wiring are what re-entry, going home and deactivation use to
 * unhook buttons.
 */
#include "game/ui/settings/settings_screen_controller.h"

#include <functional>

#include "game/framework/game_object_util.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "game/services/game_center_service.h"
#include "game/ui/settings/settings_names.h"
#include "game/ui/system_dialog.h"
#include "platform/core/build_info.h"

namespace {

void showGameCenter() {
    if (auto* const service = ServiceLocator::Find<GameCenterService>()) service->ShowGameCenter();
}

// The callback is a function-local static, built on the first call, so the returned reference
// stays valid after OpenGameCenter has returned and a sign-in is still pending.
const std::function<void()>& onSignedIn() {
    static const std::function<void()> callback = showGameCenter;
    return callback;
}

const std::function<void()>& onSignInFailed() {
    static const std::function<void()> callback = [] {
        SystemDialog::Show(SettingsNames::kGameCenterTitle, SettingsNames::kGameCenterMessage,
                           SettingsNames::kGameCenterButton);
    };
    return callback;
}

}  // namespace

void SettingsScreenController::Awake() {
    ViewController::Awake();
    // Only an empty reference is looked up; one set beforehand is kept.
    if (!Pages) Pages = GetComponent<SettingsPages>();
    if (!ViewStack) ViewStack = ViewStackManager::Instance();
}

void SettingsScreenController::OnActivated() {
    ViewController::OnActivated();
    // The flag keeps a second activation, without a deactivation in between, from adding another
    // listener.
    if (!backSubscribed_) {
        MessageHub::AddListener<>(SettingsNames::kBackEvent, {this, &SettingsScreenController::GoHome});
        backSubscribed_ = true;
    }
}

void SettingsScreenController::OnDeactivated() {
    ViewController::OnDeactivated();
    OptionsMainPanel* const main = Pages ? Pages->MainPage.get() : nullptr;
    OptionsInfoPanel* const debug = Pages ? Pages->DebugPage.get() : nullptr;
    // A missing page gives a null button, which still lets Remove clear the stored id.
    Remove(main ? main->DebugButton : nullptr, debugListener_);
    Remove(main ? main->GameCenterButton : nullptr, gameCenterListener_);
    Remove(debug ? debug->BackButton : nullptr, backListener_);
    if (backSubscribed_) {
        MessageHub::RemoveListener<>(SettingsNames::kBackEvent, {this, &SettingsScreenController::GoHome});
        backSubscribed_ = false;
    }
}

void SettingsScreenController::OnEnter(bool changed) {
    ViewController::OnEnter(changed);
    if (ViewStack) ViewStack->ShowKeepingOthers(SettingsNames::kStatusPanel, nullptr);
    // Each entry starts on the main page, even if the debug page was open when the screen was last
    // left.
    ShowMainPage();
    if (!Pages) return;
    if (OptionsMainPanel* const main = Pages->MainPage.get()) {
        main->Init();
        // Listeners of an earlier entry go first: each button runs its action once a click.
        Remove(main->DebugButton, debugListener_);
        Remove(main->GameCenterButton, gameCenterListener_);
        if (main->DebugButton) debugListener_ = main->DebugButton->AddListener([this] { ShowDebugPage(); });
        if (main->GameCenterButton)
            gameCenterListener_ = main->GameCenterButton->AddListener([this] { OpenGameCenter(); });
    }
    if (OptionsInfoPanel* const debug = Pages->DebugPage.get()) {
        Remove(debug->BackButton, backListener_);
        if (debug->BackButton) backListener_ = debug->BackButton->AddListener([this] { ShowMainPage(); });
        debug->Init();
    }
}

void SettingsScreenController::ShowMainPage() {
    if (!Pages) return;
    if (Pages->MainPage) GameObjectUtil::SetActiveIfChanged(Pages->MainPage->gameObject(), true);
    if (Pages->DebugPage) GameObjectUtil::SetActiveIfChanged(Pages->DebugPage->gameObject(), false);
}

void SettingsScreenController::ShowDebugPage() {
    // Outside a debug build nothing changes, so a click on the debug button leaves the main page
    // up.
    if (!platform::BuildInfo::isDebugBuild() || !Pages) return;
    if (Pages->MainPage) GameObjectUtil::SetActiveIfChanged(Pages->MainPage->gameObject(), false);
    if (Pages->DebugPage) GameObjectUtil::SetActiveIfChanged(Pages->DebugPage->gameObject(), true);
}

void SettingsScreenController::OpenGameCenter() {
    // The two calls on GameCenterService below are static and don't use a located instance, so
    // this lookup is what stops the method when no service is registered.
    if (!ServiceLocator::Find<GameCenterService>()) return;
    if (GameCenterService::get_IsAuthenticated()) {
        showGameCenter();
        return;
    }
    // Success leads to showGameCenter, which looks the service up again when the answer comes
    // instead of holding a pointer from here.
    GameCenterService::Authenticate(onSignedIn(), onSignInFailed());
}

void SettingsScreenController::GoHome() {
    if (ViewStack) ViewStack->Show(SettingsNames::kHomeView, true, nullptr);
    OptionsMainPanel* const main = Pages ? Pages->MainPage.get() : nullptr;
    OptionsInfoPanel* const debug = Pages ? Pages->DebugPage.get() : nullptr;
    Remove(main ? main->DebugButton : nullptr, debugListener_);
    Remove(debug ? debug->BackButton : nullptr, backListener_);
}

// Takes the listener off only when both button and id are present. The id is emptied in every
// case, so a repeated call does nothing and an old id is not tried on a later button.
void SettingsScreenController::Remove(const platform::Ref<platform::Button>& button,
                                      std::optional<platform::Button::ListenerId>& id) {
    if (button && id) button->RemoveListener(*id);
    id.reset();
}
