#pragma once

// The dialogs the data models open: the server-error box and the fatal-error box that quits. Every path
// opens them here: through the system dialog, or through the openers an app (a headless boot) or a test
// puts in its place.

#include <functional>
#include <string>

#include "game/data/api_error.h"

class ModelDialogs {
public:
    using ServerErrorOpener = std::function<void(const std::string& error, std::function<void()> onClose)>;
    using FatalErrorOpener = std::function<void()>;

    ModelDialogs() = delete;

    static void ShowServerError(const std::string& error, std::function<void()> onClose);
    static void ShowFatalErrorAndQuit();
    // The one error policy of the cloud-script requests: the server-error box, whose closing sends the
    // request again.
    static const RetryPolicy& ServerErrorPolicy();
    // The same box with a fixed text in place of the error's own message.
    static RetryPolicy ServerErrorPolicy(std::string text);

    // The app's own boxes; none restores the system dialog.
    static void SetOpeners(ServerErrorOpener serverError, FatalErrorOpener fatalError);
};
