#pragma once
// Registers the battle's development tools and small utilities with the reflection registry.
namespace platform {
class TypeRegistry;
}  // namespace platform

void RegisterDebugBattleTypes(platform::TypeRegistry& registry);
