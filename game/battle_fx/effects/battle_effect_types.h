#pragma once
// Registers the battle's effect actions and effect components with the type registry (documents name
// them, the scene calls the runner by method name).
namespace platform {
class TypeRegistry;
}

void RegisterBattleEffectTypes(platform::TypeRegistry& registry);
