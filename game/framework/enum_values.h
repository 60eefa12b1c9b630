#pragma once

// The named values of an enumeration in declaration order. Registering them here also hands them to
// the reflection registry, so documents can name them too; code that walks an enumeration's values
// (EnumStateMachine) reads them from here.

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/type_registry.h"

template <class E>
class EnumValues {
public:
    static_assert(std::is_enum_v<E>);
    using Entry = std::pair<std::string, E>;

    static void Register(std::vector<Entry> entries) {
        platform::TypeRegistry::instance().enumeration<E>(entries);
        Storage() = std::move(entries);
    }
    // Empty until registered.
    static const std::vector<Entry>& All() { return Storage(); }

private:
    static std::vector<Entry>& Storage() {
        static std::vector<Entry> entries;
        return entries;
    }
};
