#pragma once
// Registers the cameras and shapes, so documents can place them.
namespace platform {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& registry);

}  // namespace platform
