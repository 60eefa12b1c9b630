#include "platform/ui/selectable.h"

#include "platform/ui/canvas_group.h"

namespace platform {

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::GroupsAllowInteraction(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    (void)eventData;
    pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    (void)eventData;
    pressed_ = false;
}

}  // namespace platform
