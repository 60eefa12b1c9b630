#pragma once
// Registers the document types of the dojo screen: its controller, the fight set-up and the backdrops.
namespace platform {
class TypeRegistry;
}

void RegisterDojoScreenTypes(platform::TypeRegistry& registry);
