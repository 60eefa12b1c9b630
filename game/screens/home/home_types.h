#pragma once
// Registers the home and results screens' component types with their serialized fields.

namespace platform {
class TypeRegistry;
}

void RegisterHomeTypes(platform::TypeRegistry& registry);
