/*
 * Logs a non-zero code behind a fixed prefix, so 5 ends the line with "error 5", and discards the
 * looked-up texts.
 */
#include "game/ui/silent_callback_receiver.h"

#include "game/framework/localization.h"
#include "platform/core/debug.h"

void SilentCallbackReceiver::OnError(int code) {
    if (code != 0) platform::Debug::LogError(kErrorPrefix + std::to_string(code));
    (void)Localization::Get(kErrorTitleKey);
    (void)Localization::Get(kErrorMessageKey);
}
