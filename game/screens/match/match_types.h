#pragma once
// The match set-up pieces as document types: the unit list with its filter tabs and the team dialog.
namespace platform {
class TypeRegistry;
}

void RegisterMatchTypes(platform::TypeRegistry& registry);
