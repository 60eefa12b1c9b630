#pragma once
// Registers the toolkit's types (rect transforms, canvases, widgets, the event system) and the
// cameras and shapes, so documents can place them.
namespace platform {

class TypeRegistry;

void RegisterUiToolkitTypes(TypeRegistry& registry);

}  // namespace platform
