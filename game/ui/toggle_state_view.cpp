/*
 * Swaps button and marker by state, and ties the click listener to the view's lifetime.
 */
#include "game/ui/toggle_state_view.h"

namespace {

void SetActive(platform::GameObject* object, const bool on) {
    // Accepts null, so a view may lack its button or marker.
    if (object && object->activeSelf() != on) object->SetActive(on);
}

}  // namespace

void ToggleStateView::Awake() {
    Refresh();
    if (Button) listener_ = Button->AddListener([this] { OnClick(); });
}

void ToggleStateView::OnDestroy() {
    // An id of 0 means that no listener was added, for example when destroyed before Awake.
    if (Button && listener_ != 0) Button->RemoveListener(listener_);
    listener_ = 0;
    BaseBehaviour::OnDestroy();
}

void ToggleStateView::Refresh() {
    if (IsOn())
        ShowButton();
    else
        ShowMarker();
}

void ToggleStateView::ShowButton() {
    // The button is tested first because its game object is reached through the reference.
    SetActive(Button ? &Button->gameObject() : nullptr, true);
    SetActive(Marker.get(), false);
}

void ToggleStateView::ShowMarker() {
    SetActive(Button ? &Button->gameObject() : nullptr, false);
    SetActive(Marker.get(), true);
}
