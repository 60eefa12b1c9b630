/*
 * Drives the online match from lobby to battle and back, turning link events and button presses
 * into page changes and dialogs. The network client gets plain functions, which find the current
 * screen through a static reference and pass each event to it. The lobby runs from StartLobby
 * through SelectPeer or an accepted invitation to the connecting wait, and StartMatch then takes
 * both players to the versus page. The page set's current page decides which events count, so an
 * invitation or a failed connection that arrives on the wrong page is dropped.
 */
#include "game/battle/versus/online_match_screen.h"

#include "game/backend/api_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/battle/battle_native_bridge.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle/game_manager.h"
#include "game/battle/peer_text.h"
#include "game/battle/versus/network_match_client.h"
#include "game/battle/versus/online_battle_start.h"
#include "game/battle/versus/online_match_names.h"
#include "game/battle/versus/online_match_panels.h"
#include "game/battle/versus/versus_scene_setup.h"
#include "game/data/fighter_definition.h"
#include "game/data/inventory_item.h"
#include "game/framework/debug_log.h"
#include "game/ui/dialog_base.h"
#include "game/ui/match_wait_dialog.h"
#include "game/ui/system_dialog.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"

namespace {

namespace names = OnlineMatchNames;

constexpr const char* kLinkLostLog = "OnlineMatchScreen: the link to the other player is lost";
// Page numbers index the page set's prefab list, so they must follow its order.
constexpr int kStartPage = 0;
constexpr int kPeerListPage = 1;
constexpr int kWaitPage = 2;
constexpr int kVersusPage = 6;
// The kind passed to ShowPage, telling the wait page's two uses apart.
constexpr int kSearching = 0;
constexpr int kConnecting = 1;

// Handlers look the screen up at each call: the screen may be gone when the link reports.
void onText(const std::string& text) {
    if (const platform::Ref<OnlineMatchScreen> screen = OnlineMatchScreen::get_Instance())
        screen->OnInvitationText(text);
}
void onNotify() {
    if (const platform::Ref<OnlineMatchScreen> screen = OnlineMatchScreen::get_Instance())
        screen->OnBattleFinished();
}
void onStatus(int32_t status) {
    if (const platform::Ref<OnlineMatchScreen> screen = OnlineMatchScreen::get_Instance())
        screen->OnLinkStatus(status);
}

// A local static is built at its first use, so no other static object can reach it before it
// exists.
platform::Ref<OnlineMatchScreen>& instance() {
    static platform::Ref<OnlineMatchScreen> screen;
    return screen;
}

// The preset host's display follows the screen in preset mode.
void showHostDisplay(const ProfileState* state, bool shown) {
    if (!state || !state->get_UsesPresetData()) return;
    if (const platform::Ref<VersusSceneSetup> host = VersusSceneSetup::get_Instance(); host && host->Overlay)
        host->Overlay->SetActive(shown);
}

// OnBattleFinished and ShowLinkLost take the status handler away, so each start sets it again.
void startClient() {
    NetworkMatchClient::Start(&onText, &onNotify, &onStatus);
    NetworkMatchClient::set_OnStatus(&onStatus);
}

}  // namespace

platform::Ref<OnlineMatchScreen> OnlineMatchScreen::get_Instance() {
    return instance();
}

// The last screen to wake becomes the instance. A match state assigned before this point is kept;
// otherwise an empty one is made.
void OnlineMatchScreen::Awake() {
    instance() = platform::Ref<OnlineMatchScreen>(this);
    if (!MatchState) MatchState = std::make_shared<ProfileState>();
}

void OnlineMatchScreen::OnActivated() {
    showHostDisplay(MatchState.get(), true);
    BaseBehaviour::OnActivated();
}

void OnlineMatchScreen::OnDestroy() {
    // A newer screen may have taken the place already, and destroying the old one must not clear
    // it.
    if (instance().get() == this) instance() = nullptr;
    BaseBehaviour::OnDestroy();
}

ViewStackManager* OnlineMatchScreen::get_Views() {
    if (!views_) views_ = ViewStackManager::Instance();
    return views_.get();
}

// Static, so it looks the view stack up itself instead of using the screen's cached reference.
// Without a view stack nothing opens.
void OnlineMatchScreen::OpenDialog(const char* name) {
    const platform::Ref<ViewStackManager> views = ViewStackManager::Instance();
    if (!views) return;
    views->Open(name, [](DialogBase* dialog) {
        if (dialog) dialog->gameObject().SetActive(true);
    });
}

OnlineMatchPanels* OnlineMatchScreen::get_PageSet() const {
    return gameObject().GetComponent<OnlineMatchPanels>().get();
}

// Without a session the client stays started but the page does not change. The name and id are
// handed over before StartSession, so that the session begins with them.
void OnlineMatchScreen::StartLobby() {
    startClient();
    if (!NetworkMatchClient::IsSessionAvailable()) return;
    // A missing state and an empty value end the same way, with the default name or id.
    std::string name = MatchState ? MatchState->GetName() : std::string();
    std::string id = MatchState ? MatchState->GetId() : std::string();
    if (name.empty()) name = names::kDefaultName;
    if (id.empty()) id = names::kDefaultId;
    NetworkMatchClient::SetPathData(name, id);
    NetworkMatchClient::StartSession();
    if (OnlineMatchPanels* const pages = get_PageSet()) pages->ShowPage(kWaitPage, kSearching);
}

void OnlineMatchScreen::RestartLobby() {
    NetworkMatchClient::Close();
    StartLobby();
}

// The index is the peer's position in the client's path list, as the row received it in Setup.
void OnlineMatchScreen::SelectPeer(int32_t index) {
    NetworkMatchClient::BeginOperation(index);
    if (OnlineMatchPanels* const pages = get_PageSet()) pages->ShowPage(kWaitPage, kConnecting);
}

void OnlineMatchScreen::OnInvitationText(const std::string& text) {
    OnlineMatchPanels* const pages = get_PageSet();
    const int page = pages ? pages->get_CurrentPage() : OnlineMatchPanels::kNoPage;
    // Without a page set the page is kNoPage, so the text is ignored as well. While one invitation
    // is pending, a second is dropped and does not overwrite PeerInvitation.
    if ((page != kPeerListPage && page != kWaitPage) || InvitationPending) return;
    InvitationPending = true;
    PeerInvitation = text;
    const platform::Ref<OnlineMatchScreen> self(this);
    SystemDialog::ShowConfirm(names::kInvitationTitle, InvitationMessage(text), names::kInvitationYes,
                              names::kInvitationNo, [self](bool yes) {
                                  // The answer may come after the screen is gone, so the reference
                                  // is tested first.
                                  if (self) self->OnInvitationAnswer(yes);
                              });
}

std::string OnlineMatchScreen::InvitationMessage(const std::string& text) {
    // The peer chose the text: it is shown, never read as markup, and cut to what the dialog holds.
    return names::kInvitationPrefix + PeerText::ForDisplay(text, PeerText::kDialogLength);
}

// Yes leaves InvitationPending set, which keeps further invitations out while the connection is
// made. No clears it, closes the client and returns to the start page.
void OnlineMatchScreen::OnInvitationAnswer(bool yes) {
    OnlineMatchPanels* const pages = get_PageSet();
    if (yes) {
        NetworkMatchClient::EndOperation();
        if (pages) pages->ShowPage(kWaitPage, kConnecting);
        return;
    }
    InvitationPending = false;
    NetworkMatchClient::ResetPaths();
    NetworkMatchClient::Close();
    if (pages) pages->ShowPage(kStartPage, kSearching);
}

void OnlineMatchScreen::OnLinkStatus(int32_t status) {
    // A lost link is handled before the page is looked at, so it is reported on every page and
    // even without a page set.
    if (status == NetworkMatchClient::kLinkLostStatus) {
        ShowLinkLost();
        return;
    }
    OnlineMatchPanels* const pages = get_PageSet();
    if (status != 1 || !pages || pages->get_CurrentPage() != kWaitPage) return;
    // Back to the start page through a fresh lobby: the failed link is closed, a new one is open.
    const platform::Ref<OnlineMatchScreen> self(this);
    // The link is closed and restarted in the dialog's callback, so the wait page stays current
    // behind the message until then.
    SystemDialog::Show(names::kLinkTitle, names::kLinkFailedMessage, names::kLinkButton, [self] {
        if (!self) return;
        NetworkMatchClient::Close();
        startClient();
        if (OnlineMatchPanels* const set = self->get_PageSet()) set->ShowPage(kStartPage, kSearching);
    });
}

void OnlineMatchScreen::OnBattleFinished() {
    // With the handler gone, a link that drops after the battle no longer reaches ShowLinkLost.
    NetworkMatchClient::set_OnStatus(nullptr);
    MatchWaitDialog::set_Mode(MatchWaitDialog::kAfterBattle);
    OpenDialog(names::kPostBattleDialog);
}

void OnlineMatchScreen::ShowLinkLost() {
    // Removed first, so that a repeated report does not open a second message.
    NetworkMatchClient::set_OnStatus(nullptr);
    linkLost_ = true;
    DebugLog::LogWarning(kLinkLostLog);
    SystemDialog::Show(names::kLinkTitle, names::kLinkLostMessage, names::kLinkButton);
}

void OnlineMatchScreen::StartMatch() {
    // The step below waits for PlayersReady; a value left from an earlier match would end the wait
    // at once.
    if (BattleNativeBridge* const bridge = BattleNativeBridge::get_Instance()) {
        bridge->set_PlayersReady(false);
        bridge->set_CharactersLoaded(false);
        bridge->set_RoundActive(false);
    }
    MatchWaitDialog::set_Mode(MatchWaitDialog::kBeforeBattle);
    const platform::Ref<OnlineMatchScreen> self(this);
    // Returns false while something is still missing, and true once the versus page is asked for
    // or the screen is gone. The old battle's controller must have gone, the menu scene must be
    // loaded and both players must be ready, in that order.
    MatchWaitDialog::set_BeforeBattleStep([self] {
        if (!self) return true;
        if (BattleSceneController::get_Instance()) return false;
        if (!platform::SceneManager::GetSceneByName(names::kMenuScene).isLoaded()) return false;
        const BattleNativeBridge* const bridge = BattleNativeBridge::get_Instance();
        if (!bridge || !bridge->get_PlayersReady()) return false;
        // The versus page must not start the match a second time.
        self->CancelStart = true;
        if (OnlineMatchPanels* const pages = self->get_PageSet()) pages->ShowPage(kVersusPage, 0);
        return true;
    });
    // The mode and the step are set before the dialog opens, so it finds both in place.
    OpenDialog(names::kWaitingDialog);
    StartCoroutine(OnlineBattleStart::Run(platform::Ref<OnlineMatchScreen>(this)));
}

void OnlineMatchScreen::HideForBattle() {
    showHostDisplay(MatchState.get(), false);
    if (OnlineMatchPanels* const pages = get_PageSet()) pages->Fade(false);
}

// Without a page set the page counts as the start page, so back still leaves the screen. From page
// 1 or 2 it goes to page 0, and a second call then leaves.
void OnlineMatchScreen::GoBack() {
    OnlineMatchPanels* const pages = get_PageSet();
    const int page = pages ? pages->get_CurrentPage() : kStartPage;
    if (page == kVersusPage) return;
    if (page != kStartPage) {
        if (pages) pages->ShowPage(kStartPage, kSearching);
        return;
    }
    if (MatchState && MatchState->get_UsesPresetData()) {
        // In preset mode the parent object is destroyed and this screen goes with it; a screen
        // without a parent stays.
        if (platform::Transform* const parent = transform().parent())
            platform::Object::Destroy(&parent->gameObject());
        return;
    }
    if (ViewStackManager* const views = get_Views())
        views->Show(GameManager::kOnlineLostPanel, true, nullptr);
}
