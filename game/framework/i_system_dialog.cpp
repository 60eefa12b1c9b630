#include "game/framework/i_system_dialog.h"

#include <utility>

namespace {

ISystemDialog*& installed() {
    static ISystemDialog* dialog = nullptr;
    return dialog;
}

}  // namespace

void ISystemDialog::Install(ISystemDialog* dialog) {
    installed() = dialog;
}

ISystemDialog* ISystemDialog::Installed() {
    return installed();
}

namespace system_dialog {

void Show(const std::string& title, const std::string& message, const std::string& buttonLabel) {
    if (ISystemDialog* dialog = installed()) dialog->Show(title, message, buttonLabel);
}

void ShowServerError(const std::string& error, ISystemDialog::Callback callback) {
    if (ISystemDialog* dialog = installed()) dialog->ShowServerError(error, std::move(callback));
}

void ShowError(const std::string& message) {
    if (ISystemDialog* dialog = installed()) dialog->ShowError(message);
}

void ShowFatalErrorAndQuit() {
    if (ISystemDialog* dialog = installed()) dialog->ShowFatalErrorAndQuit();
}

void ShowQuitNotice() {
    if (ISystemDialog* dialog = installed()) dialog->ShowQuitNotice();
}

}  // namespace system_dialog
