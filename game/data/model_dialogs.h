#pragma once

// The dialogs the data models open: the server-error box and the fatal-error box that quits. They open
// through the system dialog; tests put recorders in their place.

#include <functional>
#include <string>

class ModelDialogs {
public:
    using ServerErrorOpener = std::function<void(const std::string& error, std::function<void()> onClose)>;
    using FatalErrorOpener = std::function<void()>;

    ModelDialogs() = delete;

    static void ShowServerError(const std::string& error, std::function<void()> onClose);
    static void ShowFatalErrorAndQuit();

    // None restores the system dialog.
    static void SetOpenersForTesting(ServerErrorOpener serverError, FatalErrorOpener fatalError);
};
