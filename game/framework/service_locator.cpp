/*
 * Holds the one entry list behind the registry's templates and reads the run-time type names back
 * from it.
 */
#include "game/framework/service_locator.h"

#include "platform/core/type_name.h"

std::vector<ServiceLocator::Entry>& ServiceLocator::entries() {
    static std::vector<Entry> registry;
    return registry;
}

std::vector<std::string> ServiceLocator::TypeNames() {
    std::vector<std::string> names;
    for (const Entry& entry : entries()) {
        if (entry.plain) {
            names.push_back(platform::TypeName(typeid(*entry.plain)));
        } else if (const platform::Object* object = entry.object.get()) {
            names.push_back(platform::TypeName(typeid(*object)));
        } else {
            // The blank keeps each name at its entry's index.
            names.emplace_back();
        }
    }
    return names;
}
