#include "game/data/model_dialogs.h"

#include <utility>

#include "game/framework/i_system_dialog.h"

namespace {

ModelDialogs::ServerErrorOpener& ServerErrorHook() {
    static ModelDialogs::ServerErrorOpener hook;
    return hook;
}

ModelDialogs::FatalErrorOpener& FatalErrorHook() {
    static ModelDialogs::FatalErrorOpener hook;
    return hook;
}

}  // namespace

void ModelDialogs::ShowServerError(const std::string& error, std::function<void()> onClose) {
    if (ServerErrorHook()) {
        ServerErrorHook()(error, std::move(onClose));
    } else {
        system_dialog::ShowServerError(error, std::move(onClose));
    }
}

void ModelDialogs::ShowFatalErrorAndQuit() {
    if (FatalErrorHook()) {
        FatalErrorHook()();
    } else {
        system_dialog::ShowFatalErrorAndQuit();
    }
}

void ModelDialogs::SetOpeners(ServerErrorOpener serverError, FatalErrorOpener fatalError) {
    ServerErrorHook() = std::move(serverError);
    FatalErrorHook() = std::move(fatalError);
}

const RetryPolicy& ModelDialogs::ServerErrorPolicy() {
    static const RetryPolicy policy = [](const ApiError& error, std::function<void()> retry) {
        ShowServerError(error.get_Message(), std::move(retry));
        return true;
    };
    return policy;
}

RetryPolicy ModelDialogs::ServerErrorPolicy(std::string text) {
    return [text = std::move(text)](const ApiError&, std::function<void()> retry) {
        ShowServerError(text, std::move(retry));
        return true;
    };
}
