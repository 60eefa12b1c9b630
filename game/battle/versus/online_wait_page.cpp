/*
 * Cycles a status text while named coroutines poll NetworkMatchClient and move the screen on.
 * OnEnter picks the waits by kind, and StopWaits ends them by name both on a new entry and on
 * Hide, so that a wait does not switch pages after this one is left. Update runs the text on its
 * own frame counter, apart from the waits.
 */
#include "game/battle/versus/online_wait_page.h"

#include "game/battle/versus/network_match_client.h"
#include "game/battle/versus/online_match_names.h"
#include "game/battle/versus/online_match_panels.h"
#include "game/battle/versus/online_start_page.h"
#include "game/framework/debug_log.h"
#include "platform/core/behaviour.h"

namespace {

namespace names = OnlineMatchNames;

constexpr int kStartPage = 0;
constexpr int kPeerListPage = 1;
constexpr int kFighterPage = 4;
constexpr const char* kLinkedLog = "OnlineWaitPage: the link is up";

}  // namespace

void OnlineWaitPage::Init(OnlineMatchScreen* screen) {
    OnlineMatchPage::Init(screen);
    phase_ = 0;
    frames_ = names::kWaitStepFrames;
    statusText_ = names::kWaitTexts[0];
    SetMessage(names::kWaitTitle, "", -1);
    SetStatusText(statusText_);
    SetButton(
        names::kWaitButton, [this] { BackToStart(); }, true);
    if (SpinnerPrefab) {
        // Without a SpinnerParent the spinner hangs under this page's own transform.
        const platform::Ref<platform::GameObject> spinner = platform::Object::Instantiate(
            SpinnerPrefab, SpinnerParent ? SpinnerParent.get() : &transform(), false);
        if (spinner)
            if (const platform::Ref<platform::Behaviour> turning =
                    spinner->GetComponent<platform::Behaviour>())
                turning->setEnabled(true);
    }
}

void OnlineWaitPage::OnEnter(int kind) {
    Apply();
    // Must come before the new waits start: a search timeout left over from kind 0 would otherwise
    // still fire during a connection and change the page.
    StopWaits();
    switch (kind) {
        case kSearching:
            // The two run side by side: the first peer shows the list early, and the timeout
            // settles the search if none has come.
            StartCoroutine(names::kPeerWait, WaitForPeers());
            StartCoroutine(names::kSearchTimeout, SearchTimeout());
            break;
        case kConnecting:
            StartCoroutine(names::kConnectionWait, WaitForConnection());
            break;
        case kDirectStart:
            StartCoroutine(names::kDirectStartWait, WaitToStart());
            break;
        default:
            break;
    }
}

void OnlineWaitPage::Hide() {
    OnlineMatchPage::Hide();
    StopWaits();
}

void OnlineWaitPage::StopWaits() {
    // Needs the name of each wait that OnEnter starts; one left out would outlive the page.
    for (const char* wait :
         {names::kPeerWait, names::kConnectionWait, names::kSearchTimeout, names::kDirectStartWait})
        StopCoroutine(wait);
}

void OnlineWaitPage::Update() {
    if (!get_Shown() || !get_StatusTextDef()) return;
    // The step takes kWaitStepFrames + 1 shown updates: with a value of 2 the counter goes 1, 0,
    // -1 and the text changes on the third.
    if (--frames_ >= 0) return;
    frames_ = names::kWaitStepFrames;
    // Runs 0, 1, 2, 3 and back to 0, so kWaitTexts needs at least four entries.
    phase_ = (phase_ + 1) % 4;
    statusText_ = names::kWaitTexts[phase_];
    SetStatusText(statusText_);
    // The new text also goes straight to the message widget, when the screen has one.
    if (screen_ && screen_->get_Panels().Message) screen_->get_Panels().Message->SetText(statusText_);
}

void OnlineWaitPage::ShowPage(int page) {
    if (!screen_) return;
    if (OnlineMatchPanels* const pages = screen_->get_PageSet()) pages->ShowPage(page, 0);
}

platform::Routine OnlineWaitPage::WaitForPeers() {
    while (NetworkMatchClient::GetPathState() <= 0) co_await platform::NextFrame{};
    ShowPage(kPeerListPage);
}

platform::Routine OnlineWaitPage::WaitForConnection() {
    while (!NetworkMatchClient::IsConnected()) co_await platform::NextFrame{};
    DebugLog::Log(kLinkedLog);
    ShowPage(kFighterPage);
}

platform::Routine OnlineWaitPage::SearchTimeout() {
    co_await platform::WaitForSeconds(names::kSearchSeconds);
    // The state is read afresh once the time is up, so a peer that is there by then still leads to
    // the list.
    if (NetworkMatchClient::GetPathState() <= 0) {
        // Stored before the switch, so that it is in place when the start page is initialised.
        OnlineStartPage::set_PendingNotice(names::kNoPeerNotice);
        ShowPage(kStartPage);
    } else {
        ShowPage(kPeerListPage);
    }
}

platform::Routine OnlineWaitPage::WaitToStart() {
    while (!NetworkMatchClient::IsConnected()) co_await platform::NextFrame{};
    DebugLog::Log(kLinkedLog);
    // Unlike WaitForConnection, this skips the fighter page and starts the match directly.
    if (screen_) screen_->StartMatch();
}

void OnlineWaitPage::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<OnlineWaitPage>()) return;
    registry.add<OnlineWaitPage>("OnlineWaitPage")
        .base<OnlineMatchPage>()
        .field("SpinnerPrefab", &OnlineWaitPage::SpinnerPrefab)
        .field("SpinnerParent", &OnlineWaitPage::SpinnerParent);
}
