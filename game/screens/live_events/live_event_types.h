#pragma once
// The live-event screens' components in the type registry, so documents and item templates copy them.

namespace platform {
class TypeRegistry;
}

void RegisterLiveEventTypes(platform::TypeRegistry& registry);
