#pragma once
// The game's side of the engine's versus link: starts and closes the native network manager, routes
// its three callbacks (a received text, a notify, a status) to handlers of the screens, turns the
// link's bytes into text and back, and passes the lobby's operations through. All link state lives
// in the engine's manager. The native callbacks carry no context, so the client is one per process;
// the engine is handed the same three function pointers by every start, valid for the whole process.
// Main thread only: the callbacks arrive while the screens pump the manager.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class NetworkMatchClient {
public:
    NetworkMatchClient() = delete;

    using TextHandler = std::function<void(const std::string& text)>;
    using NotifyHandler = std::function<void()>;
    using StatusHandler = std::function<void(int32_t status)>;

    // The status the manager reports as soon as a status handler is set.
    static constexpr int32_t kStartedStatus = 4;
    // The status the battle reports when every path is gone.
    static constexpr int32_t kLinkLostStatus = 99;
    // The engine's packet send refuses payloads of this many bytes or more; received text is cut
    // below it too, at a character boundary.
    static constexpr std::size_t kMaxTextBytes = 1020;
    // Between the name and the id of the local path data.
    static constexpr std::string_view kPathDataSeparator = "\n";

    // Keeps the handlers (any may be null), creates the native manager and hands it the callbacks;
    // the status handler hears kStartedStatus at once.
    static void Start(TextHandler onText, NotifyHandler onNotify, StatusHandler onStatus);
    static void set_OnStatus(StatusHandler onStatus);

    // Pass-throughs of the lobby and the battle.
    static void StartSession();
    static bool IsSessionAvailable();
    // The number of peers found (0 without a manager).
    static int32_t GetPathState();
    // The data a found peer advertises, decoded leniently; empty for an unknown index. Display it
    // through PeerText::ForDisplay: it is the peer's to choose.
    static std::string GetPathData(int32_t index);
    // The local data peers see: name, separator and id, as UTF-8. False (nothing set) when the bytes
    // would not fit a packet.
    static bool SetPathData(std::string_view name, std::string_view id);
    static void BeginOperation(int32_t peerIndex);
    static void EndOperation();
    static void ResetPaths();
    // Pumps the native manager.
    static void Update();
    // True while the link is up on any path.
    static bool IsConnected();
    // One queued free text of the peer, decoded leniently; empty with flag 0 when none waits.
    static std::string ReceiveText(int32_t& flag);
    // Sends a free text as UTF-8. False, logged and nothing sent when its bytes reach kMaxTextBytes.
    static bool SendText(std::string_view text);
    static int32_t GetStageId();
    static void SendRematch();
    // True once the peer's rematch packet has come and this side asked for one too.
    static bool IsRematchAgreed();
    // Stops the manager and closes its session; the manager and the handlers stay.
    static void Disconnect();
    // Resets the online screen's matching state, drops the handlers and closes the session, keeping
    // the manager.
    static void Cancel();
    // Resets the online screen's matching state, drops the handlers and deletes the native manager;
    // asked for from one of the manager's callbacks, the manager goes once the engine's call has
    // returned (at the latest with the next Update).
    static void Close();
    // The online screen's matching state back to the start (page on enter 0, no invitation), and the
    // text and notify handlers dropped.
    static void ResetScreenState();

    // The targets of the engine's callbacks.
    static void OnReceiveText(const void* data, int size);
    static void OnNotify();
    static void OnStatus(int status);

    // The bytes as text: cut below kMaxTextBytes at a character boundary, then decoded leniently.
    static std::string TextFromBytes(const void* data, int size);

    static bool HasTextHandler();
    static bool HasNotifyHandler();
    static bool HasStatusHandler();
};
