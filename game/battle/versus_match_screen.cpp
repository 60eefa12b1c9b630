/*
 * Moves the lobby between its panels through SetState, which stops the matching coroutines on
 * leaving kMatching before it starts what the new state needs. StartMatching hooks up the client's
 * callbacks and enters kMatching. RunMatching then runs a path poll beside a timeout, and
 * whichever finishes first decides the next state. Update pumps the client every frame and starts
 * the battle once when the link is up.
 */
#include "game/battle/versus_match_screen.h"

#include <string_view>

#include "game/battle/bridge/battle_core_native.h"
#include "game/battle/versus/network_match_client.h"
#include "game/battle/versus_overlay_host.h"
#include "game/framework/debug_log.h"
#include "platform/core/player_prefs.h"
#include "platform/core/utf_text.h"

namespace {

// A missing and an empty preference both give the default, so an empty name with the comment "hi"
// is advertised as "Player", a newline and "hi".
std::string advertisedText(const char* key) {
    std::string text = platform::PlayerPrefs::GetString(key, "");
    return text.empty() ? std::string(VersusMatchScreen::kDefaultText) : text;
}

}  // namespace

void VersusMatchScreen::SetState(int32_t state) {
    DebugLog::Log(std::string(kStateLog), state);
    // State still holds the state being left. Without this stop, an old timeout could later force
    // kTimedOut over another panel.
    if (State == kMatching) StopMatching();
    PreviousState = State;
    // A state with no panel in the list hides every panel.
    for (std::size_t i = 0; i < StatePanels.size(); ++i) {
        if (StatePanels[i]) StatePanels[i]->SetActive(static_cast<int32_t>(i) == state);
    }
    // Set before the switch, so that a SetState made from RunMatching sees kMatching as the state
    // it leaves.
    State = state;
    switch (state) {
        case kMessage:
            if (MessageLabel) MessageLabel->SetMessage(Message);
            break;
        case kFound:
            if (PeerList) PeerList->Refresh();
            break;
        case kMatching:
            StartCoroutine(kRunMatching, RunMatching());
            break;
        default:
            break;
    }
}

void VersusMatchScreen::StopMatching() {
    StopCoroutine(std::string_view(kRunMatching));
    StopCoroutine(std::string_view(kWaitForPath));
    StopCoroutine(std::string_view(kMatchTimeout));
}

void VersusMatchScreen::StartMatching() {
    // The callbacks test this reference before use, because the client may call them after the
    // screen is gone.
    const platform::Ref<VersusMatchScreen> self(this);
    // The host hears only the status the client reports while it starts (the started status).
    NetworkMatchClient::Start(
        [self](const std::string& text) {
            if (self) self->OnReceiveText(text);
        },
        [] { VersusOverlayHost::ShowWaitingOnceOnInstance(); },
        [](int32_t status) {
            if (const platform::Ref<VersusOverlayHost> host = VersusOverlayHost::get_Instance())
                host->OnStatus(status);
        });
    NetworkMatchClient::set_OnStatus([self](int32_t status) {
        if (self) self->OnStatus(status);
    });
    // When the session is not ready the screen stays in its current state, with the handlers
    // already installed.
    if (BattleCoreNative::NetworkGetSessionState() != 1) return;
    // Must come before SetState(kMatching): with any other value RunMatching goes straight to
    // PendingState without searching.
    PendingState = kFound;
    const std::string data =
        platform::ReplaceInvalidUtf8(advertisedText(kNameKey) + kSeparator + advertisedText(kCommentKey));
    BattleCoreNative::NetworkSetPathData(platform::Utf8ToUtf16(data).value_or(std::u16string()));
    BattleCoreNative::NetworkStart();
    SetState(kMatching);
}

void VersusMatchScreen::Cancel() {
    // The copy is shown even when the prefab is kept inactive in the scene: an inactive host never
    // wakes and is no host.
    if (!VersusOverlayHost::get_Instance() && HostPrefab) Instantiate(HostPrefab)->SetActive(true);
    NetworkMatchClient::Close();
    SetState(kIdle);
}

// Unlike Cancel, this makes no overlay host.
void VersusMatchScreen::CancelMatching() {
    StopCoroutine(std::string_view(kRunMatching));
    NetworkMatchClient::Close();
    SetState(kIdle);
}

void VersusMatchScreen::RestartSearch() {
    BattleCoreNative::NetworkResetPaths();
    SetState(kSearch);
}

void VersusMatchScreen::BeginOperation(int32_t code) {
    NetworkMatchClient::BeginOperation(code);
    SetState(kOperation);
}

void VersusMatchScreen::FinishOperation() {
    if (OperationFinished) return;
    OperationFinished = true;
    BattleCoreNative::NetworkEndOperation();
    SetState(kOperation);
}

void VersusMatchScreen::Quit() {
    NetworkMatchClient::Close();
    if (QuitObject) Destroy(QuitObject);
}

void VersusMatchScreen::OnStatus(int32_t status) {
    // A status counts only while an operation runs: 2 closes the client as well as changing the
    // panel, 1 only changes the panel.
    if (State != kOperation) return;
    if (status == 2) {
        NetworkMatchClient::Close();
        SetState(kClosed);
    } else if (status == 1) {
        SetState(kAccepted);
    }
}

void VersusMatchScreen::OnReceiveText(const std::string& text) {
    // The first message stays until its state is left; text arriving meanwhile is dropped.
    if (State == kMessage) return;
    Message = text;
    SetState(kMessage);
}

void VersusMatchScreen::Update() {
    NetworkMatchClient::Update();
    CheckConnected();
}

void VersusMatchScreen::CheckConnected() {
    if (!NetworkMatchClient::IsConnected()) return;
    DebugLog::Log(kConnectedLog);
    if (BattleStarted) return;
    DebugLog::Log(kStartLog);
    // The link stays up over many frames, so this flag keeps later updates from starting the
    // battle again.
    BattleStarted = true;
    if (Starter) Starter->StartVersusBattle();
}

platform::Routine VersusMatchScreen::RunMatching() {
    if (PendingState != kFound) {
        SetState(PendingState);
        co_return;
    }
    // Cleared before the poll starts, or a path found by an earlier search would end the wait at
    // once.
    pathFound_ = false;
    StartCoroutine(kMatchTimeout, MatchTimeout());
    StartCoroutine(kWaitForPath, WaitForPath());
    co_await platform::WaitUntil([this] { return pathFound_; });
    // State is still kMatching, so this call also stops the timeout and this very coroutine; put
    // nothing after it. With a device found after 12 seconds, the remaining 18 never run out.
    SetState(PendingState);
}

platform::Routine VersusMatchScreen::WaitForPath() {
    while (NetworkMatchClient::GetPathState() == 0) co_await platform::NextFrame{};
    pathFound_ = true;
}

platform::Routine VersusMatchScreen::MatchTimeout() {
    co_await platform::WaitForSeconds(kMatchSeconds);
    // Leaving kMatching stops RunMatching and WaitForPath too, so a late device cannot replace the
    // timeout panel.
    SetState(kTimedOut);
}
