/*
 * Copies a node's flags into the toggles and passes on changes of the completed toggle.
 */
#include "game/ui/toggle_binder_button.h"

#include <utility>

void ToggleBinderButton::Awake() {
    ButtonView::Awake();
    // ToggleChanged is looked up at each change, so it may be assigned after Awake.
    if (CompletedToggle) CompletedToggle->AddListener([this](const bool value) { OnToggleChanged(value); });
    if (LockedToggle) LockedToggle->setInteractable(false);
}

void ToggleBinderButton::SetData(const ProgressNode* node) {
    // With null, Refresh returns early and the toggles keep what they last showed.
    data_ = node;
    Refresh();
}

void ToggleBinderButton::Refresh() {
    if (!data_) return;
    // Detached for the update, so the toggles' own notifications find no callback.
    ToggleCallback detached = std::exchange(ToggleChanged, nullptr);
    if (CompletedToggle) CompletedToggle->setIsOn(data_->get_IsCompleted());
    if (LockedToggle) LockedToggle->setIsOn(data_->get_IsLocked());
    ToggleChanged = std::move(detached);
}

void ToggleBinderButton::OnToggleChanged(const bool value) {
    if (ToggleChanged) ToggleChanged(LabelText(), value);
}
