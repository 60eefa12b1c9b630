/*
 * Hooks OnClick to the button's click on waking and unhooks it on destruction; a listener id of
 * zero means nothing is registered.
 */
#include "game/ui/button_behaviour.h"

#include "platform/core/game_object.h"

void ButtonBehaviour::Awake() {
    if (!Button) Button = gameObject().GetComponent<platform::Button>();
    if (Button) listener_ = Button->AddListener([this] { OnClick(); });
}

void ButtonBehaviour::OnDestroy() {
    if (Button && listener_ != 0) Button->RemoveListener(listener_);
    listener_ = 0;
    BaseBehaviour::OnDestroy();
}
