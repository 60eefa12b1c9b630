#pragma once
// The game's side of the engine's versus link: starts and closes the native network manager, routes
// its three callbacks (a received text, a notify, a status) to handlers of the screens, and answers
// the link's queries. The native callbacks carry no context, so the client is one per process.
// Main thread only: the callbacks arrive while the screens pump the manager.
#include <cstdint>
#include <functional>
#include <string>

class NetworkMatchClient {
public:
    NetworkMatchClient() = delete;

    using TextHandler = std::function<void(const std::string& text)>;
    using NotifyHandler = std::function<void()>;
    using StatusHandler = std::function<void(int32_t status)>;

    // The status the manager reports as soon as a status handler is set.
    static constexpr int32_t kStartedStatus = 4;
    // A received text is cut to this many bytes before it is decoded.
    static constexpr int32_t kMaxTextBytes = 4096;

    // Keeps the handlers, creates the native manager and hands it the callbacks; the status handler
    // hears kStartedStatus at once.
    static void Start(TextHandler onText, NotifyHandler onNotify, StatusHandler onStatus);
    static void set_OnStatus(StatusHandler onStatus);
    // Drops the handlers and the online screen's matching state, closes the session and deletes the
    // native manager; asked for from one of the manager's callbacks, the manager goes once the
    // engine's call has returned (at the latest with the next Update).
    static void Close();
    // Pumps the native manager.
    static void Update();
    // Asks the manager to stop and close its session.
    static void Disconnect();
    // True while the link is up (the manager resets itself otherwise).
    static bool IsConnected();
    static void BeginOperation(int32_t code);
    // The native path state, read as the number of devices found.
    static int32_t GetPathState();
    // The data a found device advertises, decoded leniently; empty for an unknown index.
    static std::string GetPathDataText(int32_t index);
    // Clears the online screen's matching state and the text and notify handlers.
    static void ResetScreenState();

    static bool HasTextHandler();
    static bool HasNotifyHandler();
    static bool HasStatusHandler();
};
