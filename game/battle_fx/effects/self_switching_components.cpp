/*
 * Registers both self-switching types under one check and holds the start-up of the one that
 * deactivates its object.
 */
#include "game/battle_fx/effects/self_switching_components.h"

#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"

void SelfDeactivatingElement::RegisterTypes(platform::TypeRegistry& registry) {
    if (registry.find<SelfDeactivatingElement>()) return;
    registry.add<SelfDeactivatingElement>("SelfDeactivatingElement").base<platform::Behaviour>();
    registry.add<SelfDisablingComponent>("SelfDisablingComponent").base<platform::Behaviour>();
}

void SelfDeactivatingElement::Start() {
    // The base start-up goes first, while the object is still active.
    BaseBehaviour::Start();
    gameObject().SetActive(false);
}
