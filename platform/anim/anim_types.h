#pragma once
// Registers the animation components, so documents can add them.
namespace platform {

class TypeRegistry;

void RegisterAnimTypes(TypeRegistry& registry);

}  // namespace platform
