#pragma once
// The system dialog's boxes for the layers below the UI. The UI installs the system dialog here; the
// free functions open a box on the installed one and do nothing while none is.
#include <functional>
#include <string>

class ISystemDialog {
public:
    using Callback = std::function<void()>;

    virtual ~ISystemDialog() = default;
    virtual void Show(const std::string& title, const std::string& message,
                      const std::string& buttonLabel) = 0;
    virtual void ShowServerError(const std::string& error, Callback callback) = 0;
    virtual void ShowError(const std::string& message) = 0;
    virtual void ShowFatalErrorAndQuit() = 0;
    virtual void ShowQuitNotice() = 0;

    static void Install(ISystemDialog* dialog);
    static ISystemDialog* Installed();
};

namespace system_dialog {
void Show(const std::string& title, const std::string& message, const std::string& buttonLabel);
void ShowServerError(const std::string& error, ISystemDialog::Callback callback);
void ShowError(const std::string& message);
void ShowFatalErrorAndQuit();
void ShowQuitNotice();
}  // namespace system_dialog
