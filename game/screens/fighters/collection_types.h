#pragma once
// The reflection entries of the collection and story widgets, for the prefabs that carry them.
namespace platform {
class TypeRegistry;
}  // namespace platform

void RegisterCollectionStoryTypes(platform::TypeRegistry& registry);
