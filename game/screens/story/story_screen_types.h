#pragma once
// The reflection entries of the story page and its map renderer, for the documents that carry them.
namespace platform {
class TypeRegistry;
}  // namespace platform

void RegisterStoryScreenTypes(platform::TypeRegistry& registry);
