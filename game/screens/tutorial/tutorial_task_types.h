#pragma once
// The tutorial's behaviour-tree tasks by name, with their serialised fields, for the tree documents
// under data/resources/Tutorial/, and the components of the tutorial's prefabs (pointer popup, tree host).
namespace platform {
class TypeRegistry;
}

void RegisterTutorialTaskTypes(platform::TypeRegistry& registry);
