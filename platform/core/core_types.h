#pragma once
// The registration call of this library: its own types in the reflection registry. The runtime makes
// it when it starts; calling it again changes nothing.
namespace platform {

class TypeRegistry;

void RegisterCoreTypes(TypeRegistry& registry);

}  // namespace platform
