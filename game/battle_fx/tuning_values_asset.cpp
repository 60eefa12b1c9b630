/*
 * Registers the asset type with its ScriptableObject base and each tuning field under its own
 * name, giving the registry access to the members.
 */
#include "game/battle_fx/tuning_values_asset.h"

#include "platform/core/type_registry.h"

void TuningValuesAsset::RegisterType(platform::TypeRegistry& registry) {
    registry.add<TuningValuesAsset>("TuningValuesAsset")
        .base<platform::ScriptableObject>()
        .field("Scale", &TuningValuesAsset::Scale)
        .field("Low", &TuningValuesAsset::Low)
        .field("Middle", &TuningValuesAsset::Middle)
        .field("High", &TuningValuesAsset::High);
}
