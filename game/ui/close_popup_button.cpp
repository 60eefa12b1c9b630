/*
 * Keeps one click listener on the button for the component's lifetime and removes it by its stored
 * id on destruction.
 */
#include "game/ui/close_popup_button.h"

#include <utility>

#include "game/ui/view_stack_manager.h"

void ClosePopupButton::Setup(std::function<void()> onClosed) {
    onClosed_ = std::move(onClosed);
    if (!Button) Button = GetComponent<platform::Button>();
    if (Button && !listener_) listener_ = Button->AddListener([this] { OnClick(); });
}

void ClosePopupButton::OnClick() {
    // The hide comes before onClosed_, so the action runs after the stack was told to hide the
    // popup.
    if (const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance())
        stack->HidePanel(&gameObject());
    if (onClosed_) onClosed_();
}

void ClosePopupButton::OnDestroy() {
    if (Button && listener_) Button->RemoveListener(*listener_);
    listener_.reset();
    BaseBehaviour::OnDestroy();
}
