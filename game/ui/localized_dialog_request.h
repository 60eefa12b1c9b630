#pragma once
// A one-button message dialog whose button label is looked up by key in the current language. Its
// button closes the dialog, then runs the on-close callback when one was given.
#include <functional>
#include <string>

#include "game/ui/message_dialog_request.h"

class LocalizedDialogRequest {
public:
    using Callback = std::function<void()>;

    // A key without a translation labels the button with the key itself.
    LocalizedDialogRequest(const std::string& title, const std::string& message, const std::string& labelKey,
                           const std::string& prefabName, Callback onClose);

    const MessageDialogRequest& get_Request() const { return request_; }

private:
    MessageDialogRequest request_;
};
