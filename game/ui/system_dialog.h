#pragma once

// The program's front end for error and confirmation boxes. However many server calls fail while the
// server-error box is open, it is shown once, and closing it runs all their callbacks in order.

#include <functional>
#include <string>
#include <vector>

class SystemDialog {
public:
    using Callback = std::function<void()>;
    // A one-button box as it is opened: closing it runs onClose.
    struct Box {
        std::string title;
        std::string message;
        std::string buttonLabel;
        Callback onClose;
    };
    using Recorder = std::function<void(const Box& box)>;

    static constexpr const char* kPrefabName = "SystemDialog";
    static constexpr const char* kLocalizedPrefabName = "SystemDialogLocalized";
    static constexpr const char* kErrorTitle = "Error";
    static constexpr const char* kServerErrorMessage = "Could not reach the server. Please try again.";
    static constexpr const char* kServerErrorLabel = "Retry";
    static constexpr const char* kErrorMessage = "Something went wrong.";
    static constexpr const char* kOkLabel = "OK";
    static constexpr const char* kErrorQuitMessage = "The game has to close.";
    static constexpr const char* kFatalTitle = "Fatal error";
    static constexpr const char* kFatalMessage = "The game cannot go on and will close.";
    static constexpr const char* kQuitTitle = "Notice";
    static constexpr const char* kQuitMessage = "The game will close now.";
    static constexpr const char* kLocalizedMessage = "";

    static void Show(const std::string& title, const std::string& message, const std::string& buttonLabel,
                     Callback callback = nullptr);
    static void ShowConfirm(const std::string& title, const std::string& message, const std::string& yesLabel,
                            const std::string& noLabel, std::function<void(bool)> callback);
    // The same with one callback per answer.
    static void ShowConfirm(const std::string& title, const std::string& message, const std::string& yesLabel,
                            const std::string& noLabel, Callback onYes, Callback onNo);
    // The error text is not shown.
    static void ShowServerError(const std::string& error, Callback callback);
    static void ShowError(const std::string& message);
    // The error box without a log line.
    static void ShowDefaultError();
    static void ShowErrorAndQuit();
    static void ShowFatalErrorAndQuit();
    static void ShowQuitNotice();
    static void ShowLocalized(const std::string& title, const std::string& labelKey, Callback callback);

    // Runs every queued callback in order (a throwing one is logged), then clears the queue and Showing.
    static void FlushCallbacks();

    // With a recorder set, every one-button box (the server-error box included) goes to it instead of
    // the view stack: the headless runtime and tests close boxes by running onClose. None: views again.
    static void SetRecorder(Recorder recorder);
    // Makes these the boxes the layers below the UI open (ISystemDialog). Done when this file is
    // linked, and by the view stack when it wakes, so that a program showing views always has it
    // even when none of its own code names the system dialog.
    static void InstallForLowerLayers();

    static bool Showing();
    static std::size_t QueuedCount();
    // For a fresh start (tests, a new runtime); drops the recorder too.
    static void Reset();

private:
    static void ShowAndQuit(const std::string& title, const std::string& message);
};
