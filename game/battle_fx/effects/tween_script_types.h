#pragma once

namespace platform {
class TypeRegistry;
}

// The tween script player, its records and the path component, for documents.
void RegisterTweenScriptTypes(platform::TypeRegistry& registry);
