/*
 * Takes the player's fighter choice into the match. Init prepares the shared title and button,
 * OnEnter binds the list and pushes them to the widgets, and Update ties the button to the
 * selection. Confirm stores the chosen unit on the screen and leads to the deck page, at once with
 * preset data or from the activation reply.
 */
#include "game/battle/versus/online_fighter_page.h"

#include "game/backend/api_service.h"
#include "game/battle/versus/online_match_names.h"
#include "game/battle/versus/online_match_panels.h"
#include "game/framework/debug_log.h"
#include "game/ui/match_wait_dialog.h"
#include "platform/core/game_object.h"

namespace {

namespace names = OnlineMatchNames;
constexpr int kDeckPage = 5;

void showDeckPage(OnlineMatchScreen* screen) {
    if (!screen) return;
    if (OnlineMatchPanels* const pages = screen->get_PageSet()) pages->ShowPage(kDeckPage, 0);
}

}  // namespace

void OnlineFighterPage::Init(OnlineMatchScreen* screen) {
    OnlineMatchPage::Init(screen);
    SetMessage(names::kFighterTitle, "", names::kFighterSeconds);
    SetButton(
        names::kFighterButton, [this] { Confirm(); }, false);
}

void OnlineFighterPage::OnEnter(int kind) {
    (void)kind;
    if (FighterList) FighterList->Bind(screen_);
    Apply();
}

// Removes a wait dialog that is still open, then enables the button only while the list has a
// selection; Init leaves it disabled.
void OnlineFighterPage::Update() {
    if (const platform::Ref<MatchWaitDialog> waiting = MatchWaitDialog::get_Current())
        platform::Object::Destroy(&waiting->gameObject());
    if (!screen_ || !screen_->get_Panels().ActionButton) return;
    screen_->get_Panels().ActionButton->ShowEnabledIf(FighterList && FighterList->HasSelection());
}

void OnlineFighterPage::Confirm() {
    if (!screen_) return;
    // Both the button and the time-out lead here, so the countdown stops first; otherwise it could
    // confirm again while the activation is under way.
    if (screen_->get_Panels().MessageBox) screen_->get_Panels().MessageBox->StopCountdown();
    screen_->Unit = FighterList ? FighterList->GetSelectedUnit() : nullptr;
    if (screen_->get_MatchState() && screen_->get_MatchState()->get_UsesPresetData()) {
        showDeckPage(screen_);
        return;
    }
    OnlineMatchScreen* const screen = screen_;
    // The reply may come after the page is gone. The callback tests this reference before it uses
    // the plain screen pointer.
    const platform::Ref<OnlineFighterPage> self(this);
    ApiService::Instance().ActivateUnitItem(
        screen_->Unit,
        [self, screen](const std::shared_ptr<OwnedUnitModel>&) {
            if (self) showDeckPage(screen);
        },
        &OnActivationError);
}

void OnlineFighterPage::OnActivationError(const std::string& error) {
    DebugLog::LogWarning(names::kFighterErrorLog + error);
}

void OnlineFighterPage::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<OnlineFighterPage>()) return;
    registry.add<OnlineFighterPage>("OnlineFighterPage")
        .base<OnlineMatchPage>()
        .field("FighterList", &OnlineFighterPage::FighterList);
}
