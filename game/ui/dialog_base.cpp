#include "game/ui/dialog_base.h"

#include "platform/core/game_object.h"

void DialogBase::Close() {
    if (CloseCallback) {
        // Cleared before the call, so a close from inside the callback does not run it twice.
        auto callback = std::move(CloseCallback);
        CloseCallback = nullptr;
        callback(*this);
    }
    platform::Object::Destroy(&gameObject());
}
