#pragma once
// Registers the settings and menu screens' components and the model-view and placement components, so
// that their prefab documents load.
namespace platform {
class TypeRegistry;
}

void RegisterScreenComponentTypes(platform::TypeRegistry& registry);
