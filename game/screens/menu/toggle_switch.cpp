/*
 * Keeps two pairs of behaviours in opposite states, following a toggle; without a toggle they stay
 * in the off state.
 */
#include "game/screens/menu/toggle_switch.h"

namespace {

void SetEnabled(const platform::Ref<platform::Behaviour>& behaviour, bool enabled) {
    if (behaviour) behaviour->setEnabled(enabled);
}

}  // namespace

void ToggleSwitch::Init() {
    if (!Switch) {
        Apply(false);
        return;
    }
    Switch->toggleTransition = platform::Toggle::Transition::None;
    // Init can run again: dropping the earlier listener first keeps it to one Apply per change.
    if (listener_ != 0) Switch->RemoveListener(listener_);
    platform::Ref<ToggleSwitch> self(this);
    listener_ = Switch->AddListener([self](bool on) {
        if (self) self->Apply(on);
    });
    // This does not call the listener, so the behaviours are brought into line by the Apply that
    // follows.
    Switch->SetIsOnWithoutNotify(false);
    Apply(false);
}

void ToggleSwitch::Apply(bool on) {
    SetEnabled(OnBehaviourA, on);
    SetEnabled(OnBehaviourB, on);
    SetEnabled(OffBehaviourA, !on);
    SetEnabled(OffBehaviourB, !on);
}

void ToggleSwitch::OnDestroy() {
    BaseBehaviour::OnDestroy();
    if (Switch && listener_ != 0) Switch->RemoveListener(listener_);
    listener_ = 0;
}
