#pragma once
// Registers the catalog and test screens' components with the reflection registry.
namespace platform {
class TypeRegistry;
}  // namespace platform

void RegisterDebugUiTypes(platform::TypeRegistry& registry);
