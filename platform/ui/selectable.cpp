/*
 * Records the left button's hold on a control and answers whether it may be used. The two are
 * independent: a press sets pressed_ even while IsInteractable() is false.
 */
#include "platform/ui/selectable.h"

#include "platform/ui/canvas_group.h"

namespace platform {

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::GroupsAllowInteraction(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    pressed_ = false;
}

}  // namespace platform
