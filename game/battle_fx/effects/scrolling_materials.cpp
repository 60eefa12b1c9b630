/*
 * Advances each entry's texture offset once per Update and writes it with the tiling into the
 * entry's material. The pace comes from StageDimmer::FrameSpeed, which the stage fade uses too; an
 * empty result skips the frame and leaves offsets and materials as they are.
 */
#include "game/battle_fx/effects/scrolling_materials.h"

#include <cmath>
#include <optional>

#include "game/battle_fx/effects/battle_effect_names.h"
#include "game/battle_fx/effects/stage_dimmer.h"
#include "platform/core/type_registry.h"
#include "platform/math/color.h"

void ScrollingMaterials::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<ScrollingMaterials>()) return;
    registry.add<EffectData>("EffectData")
        .field("m_material", &EffectData::m_material)
        .field("speed", &EffectData::speed)
        .field("tiling", &EffectData::tiling)
        .field("offset", &EffectData::offset);
    registry.add<ScrollingMaterials>("ScrollingMaterials")
        .base<platform::Behaviour>()
        .field("effects", &ScrollingMaterials::effects);
}

void ScrollingMaterials::Step() {
    const std::optional<float> speed = StageDimmer::FrameSpeed();
    if (!speed) return;
    for (EffectData& effect : effects) {
        // The remainder keeps the dividend's sign, so a backward scroll stays in (-1, 0].
        effect.offset.x = std::fmod(effect.offset.x + *speed * effect.speed.x, 1.0f);
        // At game speed 1 an offset of 0.95 with a speed of 0.1 gives 1.05, which wraps to 0.05.
        effect.offset.y = std::fmod(effect.offset.y + *speed * effect.speed.y, 1.0f);
        // An entry without a material still scrolls. Red and green carry the tiling, blue and
        // alpha the offset.
        if (effect.m_material)
            effect.m_material->SetColor(BattleEffectNames::kScrollProperty,
                                        platform::Color{effect.tiling.x, effect.tiling.y, effect.offset.x,
                                                        effect.offset.y});
    }
}
