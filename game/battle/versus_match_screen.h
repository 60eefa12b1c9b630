#pragma once
// The versus lobby's matching screen. It starts the versus client, advertises the player, looks for
// other devices for at most 30 seconds of game time, lists those it finds, runs a match operation,
// shows what the other side sends and starts the battle once the link is up. Its numbered states
// each show one panel:
//   0 idle, 1 search, 2 matching, 3 devices found, 4 operation accepted, 5 message received,
//   6 operation running, 7 matching timed out, 8 the other side closed.
// Main thread only; the screen pumps the native manager every frame.
#include <cstdint>
#include <string>
#include <vector>

#include "game/battle/battle_starter.h"
#include "game/battle/versus_message_label.h"
#include "game/battle/versus_peer_list.h"
#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class VersusMatchScreen : public platform::Behaviour {
public:
    enum : int32_t {
        kIdle = 0,
        kSearch = 1,
        kMatching = 2,
        kFound = 3,
        kAccepted = 4,
        kMessage = 5,
        kOperation = 6,
        kTimedOut = 7,
        kClosed = 8,
    };
    static constexpr float kMatchSeconds = 30.0f;
    static constexpr const char* kRunMatching = "RunMatching";
    static constexpr const char* kWaitForPath = "WaitForPath";
    static constexpr const char* kMatchTimeout = "MatchTimeout";
    // What the screen advertises: two player preferences joined by the separator.
    static constexpr const char* kNameKey = "Versus.Name";
    static constexpr const char* kCommentKey = "Versus.Comment";
    static constexpr const char* kDefaultText = "Player";
    static constexpr const char* kSeparator = "\n";
    static constexpr const char* kStateLog = "VersusMatchScreen: state {0}";
    static constexpr const char* kConnectedLog = "VersusMatchScreen: connected";
    static constexpr const char* kStartLog = "VersusMatchScreen: starting the versus battle";

    platform::Ref<VersusPeerList> PeerList;
    platform::Ref<VersusMessageLabel> MessageLabel;
    platform::Ref<BattleStarter> Starter;
    // Panel i is shown exactly in state i.
    std::vector<platform::Ref<platform::GameObject>> StatePanels;
    platform::Ref<platform::GameObject> QuitObject;
    // A prefab carrying a VersusOverlayHost, made when none exists.
    platform::Ref<platform::GameObject> HostPrefab;
    // The state a found device leads to: 3 once matching started, else 0.
    int32_t PendingState = kIdle;
    int32_t State = kIdle;
    int32_t PreviousState = kIdle;
    std::string Message;
    bool BattleStarted = false;
    bool OperationFinished = false;

    void SetState(int32_t state);
    // Starts the versus client with this screen's handlers and, when its session is ready, advertises
    // the player and starts matching.
    void StartMatching();
    void Cancel();
    void CancelMatching();
    void ShowIdle() { SetState(kIdle); }
    void ShowSearch() { SetState(kSearch); }
    void ShowOperation() { SetState(kOperation); }
    void RestartSearch();
    void BeginOperation(int32_t code);
    // Ends the native operation the first time only.
    void FinishOperation();
    void Back() { SetState(PreviousState); }
    void Quit();
    void OnStatus(int32_t status);
    void OnReceiveText(const std::string& text);
    void CheckConnected();

protected:
    void Update() override;

private:
    platform::Routine RunMatching();
    platform::Routine WaitForPath();
    platform::Routine MatchTimeout();
    void StopMatching();

    bool pathFound_ = false;
};
