/*
 * Shows the peer's invitation and, when its button is pressed, moves the page set to the waiting
 * page.
 */
#include "game/battle/versus/online_invitation_page.h"

#include "game/battle/versus/online_match_names.h"
#include "game/battle/versus/online_match_panels.h"

namespace {

constexpr int kWaitPage = 2;
// Passed through ShowPage as the kind that the waiting page's OnEnter receives.
constexpr int kConnecting = 1;

}  // namespace

void OnlineInvitationPage::Init(OnlineMatchScreen* screen) {
    OnlineMatchPage::Init(screen);
    SetButton(
        OnlineMatchNames::kInvitationButton,
        [this] {
            if (screen_)
                if (OnlineMatchPanels* const pages = screen_->get_PageSet())
                    pages->ShowPage(kWaitPage, kConnecting);
        },
        true);
}

void OnlineInvitationPage::OnEnter(int kind) {
    (void)kind;
    Apply();
    // Read at every entry, not in Init, because Init runs once and the invitation may be set
    // later.
    if (InvitationText && screen_)
        InvitationText->setText(OnlineMatchScreen::InvitationMessage(screen_->PeerInvitation));
}

void OnlineInvitationPage::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<OnlineInvitationPage>()) return;
    registry.add<OnlineInvitationPage>("OnlineInvitationPage")
        .base<OnlineMatchPage>()
        .field("InvitationText", &OnlineInvitationPage::InvitationText);
}
