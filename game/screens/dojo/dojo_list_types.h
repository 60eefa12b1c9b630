#pragma once
// Registers the document types of the dojo's opponent list, reward preview, team pickers and tier list.
namespace platform {
class TypeRegistry;
}

void RegisterDojoListTypes(platform::TypeRegistry& registry);
