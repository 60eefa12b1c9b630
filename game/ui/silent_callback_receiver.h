#pragma once
// Receives a native kit's answers and ignores them; an error code is logged.
#include <string>

#include "game/framework/base_behaviour.h"

class SilentCallbackReceiver : public BaseBehaviour {
public:
    static constexpr const char* kErrorPrefix = "SilentCallbackReceiver: error ";
    static constexpr const char* kErrorTitleKey = "Error/Title";
    static constexpr const char* kErrorMessageKey = "Error/Message";

    void OnStarted() {}
    void OnFinished() {}
    void OnCancelled() {}
    void OnShown() {}
    void OnHidden() {}
    void OnClicked() {}
    void OnRewarded() {}
    void OnClosed() {}
    // A non-zero code is logged as an error; the two error texts are looked up either way.
    void OnError(int code);
};
