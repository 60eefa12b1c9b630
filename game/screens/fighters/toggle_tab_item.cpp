/*
 * Drives a tab's looks from its toggle: Init hooks one listener, a toggle change swaps the looks
 * and, when it turns on, reports to the owner, and OnDestroy unhooks the listener.
 */
#include "game/screens/fighters/toggle_tab_item.h"

namespace {

void Enable(const platform::Ref<platform::Behaviour>& behaviour, bool enabled) {
    if (behaviour) behaviour->setEnabled(enabled);
}

}  // namespace

void ToggleTabItem::Init() {
    if (Toggle) {
        Toggle->toggleTransition = platform::Toggle::Transition::None;
        if (listener_ == 0) listener_ = Toggle->AddListener([this](bool on) { OnToggle(on); });
        Toggle->setIsOn(false);
    }
    // Applied directly as well, so the looks are set even when the toggle was already off or is
    // missing.
    OnToggle(false);
}

void ToggleTabItem::OnToggle(bool on) {
    Enable(UnselectedLook, !on);
    Enable(SelectedLook, on);
    Enable(UnselectedLook2, !on);
    if (on && Selected) Selected(*this);
}

void ToggleTabItem::SetLocked(bool locked) {
    locked_ = locked;
    Enable(UnlockedPart, !locked);
}

void ToggleTabItem::OnDestroy() {
    BaseBehaviour::OnDestroy();
    if (Toggle && listener_ != 0) Toggle->RemoveListener(listener_);
    listener_ = 0;
}
