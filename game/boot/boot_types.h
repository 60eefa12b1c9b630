#pragma once
// Every component type the boot's scenes and panels name, registered once before a scene document
// loads: the boot's own and those of each layer below.

namespace platform {
class TypeRegistry;
}

void RegisterBootTypes(platform::TypeRegistry& registry);
