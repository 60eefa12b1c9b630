/*
 * Ties a button's click to the cue resolved at validation, with the listener held from Awake to
 * OnDestroy.
 */
#include "game/services/ui_button_sound.h"

void UIButtonSound::OnValidate() {
    if (!button) button = GetComponent<platform::Button>();
    ResolveCue();
}

void UIButtonSound::Awake() {
    // A silent button gets no listener. The cue is tested here once, so it has to be resolved
    // before Awake.
    if (button && !cue.empty()) listener_ = button->AddListener([this] { OnClick(); });
    UISoundBehaviour::Awake();
}

void UIButtonSound::OnDestroy() {
    if (button) button->RemoveListener(listener_);
    UISoundBehaviour::OnDestroy();
}
