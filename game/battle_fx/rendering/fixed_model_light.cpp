/*
 * Copies one direction vector and two float parameters into the material of each renderer found at
 * or below this object, once at start; later changes to the fields do not reach the materials by
 * themselves.
 */
#include "game/battle_fx/rendering/fixed_model_light.h"

#include "game/battle/battle_render_names.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/render/renderer.h"

void FixedModelLight::Start() {
    for (const auto& renderer : gameObject().GetComponentsInChildren<platform::Renderer>(true)) {
        const platform::Ref<platform::Material> material = renderer->material();
        if (!material) continue;
        // Written as given, without normalising: the default has squares 0.103 + 0.587 + 0.310, so
        // its length is already about 1.
        material->SetColor(BattleRenderNames::kLightDirectionProperty,
                           platform::Color(direction.x, direction.y, direction.z, direction.w));
        material->SetFloat(BattleRenderNames::kFixedParamAProperty, paramA);
        material->SetFloat(BattleRenderNames::kFixedParamBProperty, paramB);
    }
}

void FixedModelLight::RegisterType(platform::TypeRegistry& registry) {
    registry.add<FixedModelLight>("FixedModelLight")
        .base<platform::Behaviour>()
        .field("direction", &FixedModelLight::direction)
        .field("paramA", &FixedModelLight::paramA)
        .field("paramB", &FixedModelLight::paramB);
}
