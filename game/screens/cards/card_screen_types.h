#pragma once
// The card screens' components in the type registry, so the deck editor's document and its item
// templates copy them.

namespace platform {
class TypeRegistry;
}

void RegisterCardScreenTypes(platform::TypeRegistry& registry);
