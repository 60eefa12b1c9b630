#pragma once
namespace platform {
class TypeRegistry;
}
// The profile page's components, for its panel document.
void RegisterProfileScreenTypes(platform::TypeRegistry& registry);
