#pragma once
// A button that also tells when a pointer goes down on it and when it comes up again, whatever the
// pointer button: after the button's own handling, so `pressed()` already answers the new state.
#include "platform/ui/button.h"
#include "platform/ui/ui_event.h"

class PressReleaseButton : public platform::Button {
public:
    platform::UIEvent& get_onPress() { return onPress_; }
    void set_onPress(platform::UIEvent event) { onPress_ = std::move(event); }
    platform::UIEvent& get_onRelease() { return onRelease_; }
    void set_onRelease(platform::UIEvent event) { onRelease_ = std::move(event); }

    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;

private:
    platform::UIEvent onPress_;
    platform::UIEvent onRelease_;
};
