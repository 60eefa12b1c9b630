/*
 * Turns requests for boxes into dialog requests for the view stack, or hands one-button boxes to a
 * recorder when one is set. Server errors take their own path: their callbacks collect in one
 * shared queue, a single box stands for all of them, and closing it flushes the queue. The quit
 * boxes are ordinary one-button boxes whose callback quits. An adapter object gives the layers
 * below the same functions through an interface.
 */
#include "game/ui/system_dialog.h"

#include <exception>

#include "game/framework/debug_log.h"
#include "game/framework/i_system_dialog.h"
#include "game/ui/localized_dialog_request.h"
#include "game/ui/message_dialog.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/quit_request.h"

namespace {

// While showing is true, new server errors only join the queue. FlushCallbacks and Reset are what
// turn it false again.
struct ServerErrorState {
    bool showing = false;
    std::vector<SystemDialog::Callback> queue;
};

// A function-local static is built on first use, so this state is ready even for calls made while
// other files' globals are still being initialised.
ServerErrorState& serverErrors() {
    static ServerErrorState state;
    return state;
}

// An empty function means no recorder: boxes then go to the view stack.
SystemDialog::Recorder& recorder() {
    static SystemDialog::Recorder current;
    return current;
}

void Open(const MessageDialogRequest& request, ViewStackManager::FailureCallback onFailure = nullptr) {
    if (const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance()) {
        stack->OpenDialogRequest(request, nullptr, std::move(onFailure));
    }
}

MessageDialogRequest Request(const char* prefab, const std::string& title, const std::string& message,
                             int mode) {
    MessageDialogRequest request;
    request.PrefabName = prefab;
    request.Title = title;
    request.Message = message;
    request.Mode = mode;
    return request;
}

// Closes the dialog, then runs the callback.
std::function<void(MessageDialog&)> CloseThen(SystemDialog::Callback callback) {
    // The dialog is closed before the callback runs, so a callback that opens another box does so
    // after this one was told to close.
    return [callback = std::move(callback)](MessageDialog& dialog) {
        dialog.Close();
        if (callback) callback();
    };
}

// The boxes the layers below the UI open, installed as soon as the system dialog is linked in.
class InstalledSystemDialog final : public ISystemDialog {
public:
    void Show(const std::string& title, const std::string& message, const std::string& buttonLabel) override {
        SystemDialog::Show(title, message, buttonLabel);
    }
    void ShowServerError(const std::string& error, Callback callback) override {
        SystemDialog::ShowServerError(error, std::move(callback));
    }
    void ShowError(const std::string& message) override { SystemDialog::ShowError(message); }
    void ShowFatalErrorAndQuit() override { SystemDialog::ShowFatalErrorAndQuit(); }
    void ShowQuitNotice() override { SystemDialog::ShowQuitNotice(); }
};

InstalledSystemDialog installedDialog;
// The comma expression runs Install during static initialisation and yields true just to give the
// constant a value. It must stay below installedDialog, because globals of one file are
// initialised in order of declaration.
[[maybe_unused]] const bool dialogInstalled = (ISystemDialog::Install(&installedDialog), true);

}  // namespace

void SystemDialog::Show(const std::string& title, const std::string& message, const std::string& buttonLabel,
                        Callback callback) {
    // The recorder takes over the box completely: nothing opens, and the callback runs only if the
    // recorder's side calls onClose, which is empty when the caller gave no callback.
    if (const Recorder& record = recorder()) {
        record(Box{title, message, buttonLabel, std::move(callback)});
        return;
    }
    MessageDialogRequest request = Request(kPrefabName, title, message, MessageDialogRequest::kSingleButton);
    request.ButtonLabel = buttonLabel;
    request.OnYes = CloseThen(std::move(callback));
    Open(request);
}

void SystemDialog::ShowConfirm(const std::string& title, const std::string& message,
                               const std::string& yesLabel, const std::string& noLabel,
                               std::function<void(bool)> callback) {
    // Confirmations do not consult the recorder; they go to the view stack even while one is set.
    MessageDialogRequest request = Request(kPrefabName, title, message, MessageDialogRequest::kYesNo);
    request.YesLabel = yesLabel;
    request.NoLabel = noLabel;
    // Here the answer runs before the dialog closes, the reverse of CloseThen. The callback is
    // copied, as both the yes and the no handler need it.
    request.OnYes = [callback](MessageDialog& dialog) {
        if (callback) callback(true);
        dialog.Close();
    };
    request.OnNo = [callback](MessageDialog& dialog) {
        if (callback) callback(false);
        dialog.Close();
    };
    Open(request);
}

void SystemDialog::ShowConfirm(const std::string& title, const std::string& message,
                               const std::string& yesLabel, const std::string& noLabel, Callback onYes,
                               Callback onNo) {
    // Folds the two callbacks into the single yes/no form; either may be empty, and that answer
    // then just closes the box.
    ShowConfirm(title, message, yesLabel, noLabel,
                [onYes = std::move(onYes), onNo = std::move(onNo)](bool yes) {
                    const Callback& answer = yes ? onYes : onNo;
                    if (answer) answer();
                });
}

void SystemDialog::ShowServerError(const std::string& /*error*/, Callback callback) {
    ServerErrorState& state = serverErrors();
    // Queued before the showing check, so the first error and later ones are treated alike. If A,
    // B and C fail while one box is open, closing it runs A, B, C. An empty callback is queued too
    // and skipped at the flush.
    state.queue.push_back(std::move(callback));
    if (state.showing) return;  // the open box runs it when closed
    // Set before the box opens: a recorder may run onClose at once, and the flush inside it clears
    // the flag. Setting it afterwards would leave it true with no box open.
    state.showing = true;
    if (recorder()) {
        Show(kErrorTitle, kServerErrorMessage, kServerErrorLabel, &SystemDialog::FlushCallbacks);
        return;
    }
    MessageDialogRequest request =
        Request(kPrefabName, kErrorTitle, kServerErrorMessage, MessageDialogRequest::kSingleButton);
    request.ButtonLabel = kServerErrorLabel;
    request.OnYes = CloseThen(&SystemDialog::FlushCallbacks);
    // Without a box nobody could flush the queue: every later error would be swallowed.
    Open(request, [] {
        DebugLog::LogError("SystemDialog: the server-error box could not be opened");
        FlushCallbacks();
    });
}

void SystemDialog::FlushCallbacks() {
    ServerErrorState& state = serverErrors();
    // Taken first: a callback that reports a new server error opens a new box after this flush.
    std::vector<Callback> queue = std::move(state.queue);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    state.queue.clear();
    // Cleared before the callbacks run. If A reports a new error D during the flush, D finds the
    // flag false, opens a new box and waits in the fresh queue, while this loop goes on with B and
    // C.
    state.showing = false;
    for (const Callback& callback : queue) {
        if (!callback) continue;
        // Each callback has its own try block, so one that throws does not keep the rest from
        // running.
        try {
            callback();
        } catch (const std::exception& error) {
            DebugLog::LogError("SystemDialog: a queued callback failed: {0}", error.what());
        } catch (...) {
            DebugLog::LogError("SystemDialog: a queued callback failed");
        }
    }
}

void SystemDialog::ShowError(const std::string& message) {
    // The given text goes to the log only; the player sees the fixed error message.
    DebugLog::LogError(message);
    ShowDefaultError();
}

void SystemDialog::ShowDefaultError() {
    Show(kErrorTitle, kErrorMessage, kOkLabel);
}

void SystemDialog::ShowAndQuit(const std::string& title, const std::string& message) {
    // Quitting waits for the box to be closed, since Quit is its close callback.
    Show(title, message, kOkLabel, [] { platform::QuitRequest::Quit(); });
}

void SystemDialog::ShowErrorAndQuit() {
    ShowAndQuit(kErrorTitle, kErrorQuitMessage);
}
void SystemDialog::ShowFatalErrorAndQuit() {
    ShowAndQuit(kFatalTitle, kFatalMessage);
}
void SystemDialog::ShowQuitNotice() {
    ShowAndQuit(kQuitTitle, kQuitMessage);
}

void SystemDialog::ShowLocalized(const std::string& title, const std::string& labelKey, Callback callback) {
    Open(LocalizedDialogRequest(title, kLocalizedMessage, labelKey, kLocalizedPrefabName, std::move(callback))
             .get_Request());
}

void SystemDialog::InstallForLowerLayers() {
    ISystemDialog::Install(&installedDialog);
}

void SystemDialog::SetRecorder(Recorder next) {
    recorder() = std::move(next);
}

bool SystemDialog::Showing() {
    // Tells of the server-error box alone; other boxes do not change it.
    return serverErrors().showing;
}
std::size_t SystemDialog::QueuedCount() {
    return serverErrors().queue.size();
}

void SystemDialog::Reset() {
    // Queued callbacks are dropped without being run, and a box already on screen is not closed
    // here.
    serverErrors().showing = false;
    serverErrors().queue.clear();
    recorder() = nullptr;
}
