#pragma once
// Files the inventory screen's components with the type registry, so prefabs and list copies can
// make them. The UI types must be registered first.
namespace platform {
class TypeRegistry;
}

void RegisterInventoryTypes(platform::TypeRegistry& registry);
