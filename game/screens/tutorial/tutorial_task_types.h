#pragma once
// The tutorial's behaviour-tree tasks by name, with their serialised fields, for the tree documents
// under data/tutorial/.
namespace platform {
class TypeRegistry;
}

void RegisterTutorialTaskTypes(platform::TypeRegistry& registry);
