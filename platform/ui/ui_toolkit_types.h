#pragma once
// Registers the toolkit's layout types, so documents can give objects a rect transform.
namespace platform {

class TypeRegistry;

void RegisterUiToolkitTypes(TypeRegistry& registry);

}  // namespace platform
