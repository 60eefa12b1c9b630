#pragma once
// A popup's close button: a click hides the popup's object through the view stack, then runs the
// action it was set up with.
#include <functional>
#include <optional>

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"

class ClosePopupButton : public BaseBehaviour {
public:
    platform::Ref<platform::Button> Button;

    // A second set-up replaces the action; the button keeps one listener.
    void Setup(std::function<void()> onClosed);
    void OnClick();

protected:
    void OnDestroy() override;

private:
    std::function<void()> onClosed_;
    std::optional<platform::Button::ListenerId> listener_;
};
