#pragma once
// Registers the fighter rendering's components and data assets, so documents can place them.
namespace platform {
class TypeRegistry;
}

void RegisterBattleRenderTypes(platform::TypeRegistry& registry);
