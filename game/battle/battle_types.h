#pragma once
// Registers the battle host's components, so documents (fighter model prefabs, scenes) can place them.
namespace platform {
class TypeRegistry;
}

void RegisterBattleTypes(platform::TypeRegistry& registry);
// The battle scene's own components (part of RegisterBattleTypes).
void RegisterBattleSceneTypes(platform::TypeRegistry& registry);
