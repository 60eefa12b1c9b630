#pragma once
namespace platform {
class TypeRegistry;
}
// The mastery page's components, for documents and copies.
void RegisterMasteryScreenTypes(platform::TypeRegistry& registry);
