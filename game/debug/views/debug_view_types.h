#pragma once
// Registers the small bound views, the reward views and the results view with their serialized fields.

namespace platform {
class TypeRegistry;
}

void RegisterDebugViewTypes(platform::TypeRegistry& registry);
