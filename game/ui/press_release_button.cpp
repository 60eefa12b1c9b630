/*
 * Extends the base button's down and up handlers, each invoking its own event unconditionally once
 * the base call returns.
 */
#include "game/ui/press_release_button.h"

void PressReleaseButton::OnPointerDown(platform::PointerEventData& eventData) {
    Button::OnPointerDown(eventData);
    onPress_.Invoke();
}

void PressReleaseButton::OnPointerUp(platform::PointerEventData& eventData) {
    Button::OnPointerUp(eventData);
    onRelease_.Invoke();
}
