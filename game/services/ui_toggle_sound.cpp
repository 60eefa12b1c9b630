/*
 * Ties a toggle's change event to the toggle cue, with the listener held from Awake to OnDestroy.
 */
#include "game/services/ui_toggle_sound.h"

void UIToggleSound::OnValidate() {
    if (!toggle) toggle = GetComponent<platform::Toggle>();
    // Has to precede ResolveCue, which reads soundKind; kind 4 resolves to "UI_Toggle".
    soundKind = kToggleKind;
    ResolveCue();
}

void UIToggleSound::Awake() {
    if (toggle && !cue.empty()) listener_ = toggle->AddListener([this](bool on) { OnValueChanged(on); });
    UISoundBehaviour::Awake();
}

void UIToggleSound::OnDestroy() {
    if (toggle) toggle->RemoveListener(listener_);
    UISoundBehaviour::OnDestroy();
}
