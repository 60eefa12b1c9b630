/*
 * Keeps its own flag, which starts false, and pushes it to the object without reading the object's
 * real state.
 */
#include "game/debug/widgets/object_active_toggle.h"

void ObjectActiveToggle::Toggle() {
    state_ = !state_;
    if (Toggled) Toggled->SetActive(state_);
}

void ObjectActiveToggle::ToggleAndShowCompanion() {
    Toggle();
    if (Companion) Companion->SetActive(true);
}

void ObjectActiveToggle::ShowExtra() {
    if (Extra) Extra->SetActive(true);
}
