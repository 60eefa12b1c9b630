/*
 * Links the button to the nearest dialog, which is looked up at each click, and removes its
 * listener on destruction.
 */
#include "game/ui/dialog_close_button.h"

#include "game/ui/dialog_base.h"

void DialogCloseButton::Start() {
    if (!Button) Button = GetComponent<platform::Button>();
    // The stored id prevents a second listener and lets OnDestroy remove just this one.
    if (Button && !listener_) listener_ = Button->AddListener([this] { OnClick(); });
}

void DialogCloseButton::OnClick() {
    if (const platform::Ref<DialogBase> dialog = gameObject().GetComponentInParent<DialogBase>(true)) dialog->Close();
}

void DialogCloseButton::OnDestroy() {
    if (Button && listener_) Button->RemoveListener(*listener_);
    listener_.reset();
    BaseBehaviour::OnDestroy();
}
