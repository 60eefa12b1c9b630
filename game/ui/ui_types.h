#pragma once

// Makes the UI framework's components (and the platform's UI components that view documents use)
// known to the reflection registry, so panel and dialog prefabs can carry them. Call once at start-up.

namespace platform {
class TypeRegistry;
}

void RegisterUiTypes(platform::TypeRegistry& registry);
