/*
 * Builds the whole dialog request in the constructor; title and message are used as given.
 */
#include "game/ui/localized_dialog_request.h"

#include <utility>

#include "game/framework/localization.h"
#include "game/ui/message_dialog.h"

LocalizedDialogRequest::LocalizedDialogRequest(const std::string& title, const std::string& message,
                                               const std::string& labelKey, const std::string& prefabName,
                                               Callback onClose) {
    request_.PrefabName = prefabName;
    request_.Title = title;
    request_.Message = message;
    request_.Mode = MessageDialogRequest::kSingleButton;
    // Looked up once, so a later language change does not reach this request.
    request_.ButtonLabel = Localization::Get(labelKey).value_or(labelKey);
    // The handler owns the callback, so it does not depend on this object's lifetime.
    request_.OnYes = [onClose = std::move(onClose)](MessageDialog& dialog) {
        dialog.Close();
        if (onClose) onClose();
    };
}
