/*
 * Registers both components in one call; the guard tests only the first type because the two are
 * added together here.
 */
#include "game/battle_fx/effects/empty_stage_components.h"

#include "platform/core/type_registry.h"

void EmptyStageComponent::RegisterTypes(platform::TypeRegistry& registry) {
    if (registry.find<EmptyStageComponent>()) return;
    registry.add<EmptyStageComponent>("EmptyStageComponent").base<platform::Behaviour>();
    registry.add<EmptyEffectComponent>("EmptyEffectComponent").base<platform::Behaviour>();
}
