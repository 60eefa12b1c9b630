/*
 * Caches the component found at Start, so a read costs a scene search only while the reference is
 * empty; the 1.0 fallback equals the dimmer's own initial value, so effects then look undimmed.
 */
#include "game/battle_fx/effects/stage_dimmer_reader.h"

#include <string>

#include "game/battle/battle_render_names.h"
#include "platform/core/game_object.h"

void StageDimmerReader::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<StageDimmerReader>()) return;
    registry.add<StageDimmerReader>("StageDimmerReader").base<platform::Behaviour>();
}

void StageDimmerReader::Find() {
    if (const platform::Ref<platform::GameObject> root =
            platform::GameObject::Find(BattleRenderNames::kReceiversRootObject))
        dimmer_ = root->GetComponent<StageDimmer>();
}

float StageDimmerReader::GetValue() {
    if (!dimmer_) Find();
    return dimmer_ ? dimmer_->GetValue() : 1.0f;
}
