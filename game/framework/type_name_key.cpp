/*
 * Looks a type up in the reflection registry first and falls back to its readable C++ name
 * otherwise.
 */
#include "game/framework/type_name_key.h"

#include <typeindex>

#include "platform/core/type_name.h"
#include "platform/core/type_registry.h"

std::string TypeNameKey(const std::type_info& type) {
    if (const platform::TypeInfo* info = platform::TypeRegistry::instance().find(std::type_index(type)))
        return info->name();
    return platform::TypeName(type);
}
