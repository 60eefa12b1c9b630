#pragma once

// Reading the registered members of any object by name: one value, all fields as a name-to-value map,
// or the field names. Objects are scene or asset objects (found by their run-time type) or registered
// records (found by their static type).

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/type_registry.h"

class ObjectFields {
public:
    using FieldMap = std::map<std::string, std::any, std::less<>>;

    // The value of the object's public instance member of that name; std::invalid_argument when there is
    // none.
    template <class T>
    static std::any GetPropertyValue(const T& object, std::string_view name) {
        return GetPropertyValue(TypeOf(object), Owner(object), name);
    }

    // Texts as they are, lists of texts as the list, int and bool fields as their text form ("12",
    // "true"); other fields are skipped. A name already in the given map raises std::invalid_argument.
    template <class T>
    static FieldMap ToDictionary(const T& object, FieldMap map = {}) {
        return ToDictionary(TypeOf(object), Owner(object), std::move(map));
    }

    // The public instance field names in registration order, bases first, each once.
    template <class T>
    static std::vector<std::string> GetFieldNames(const T& object) {
        return GetFieldNames(TypeOf(object));
    }

    static std::any GetPropertyValue(const platform::TypeInfo* type, const void* owner,
                                     std::string_view name);
    static FieldMap ToDictionary(const platform::TypeInfo* type, const void* owner, FieldMap map);
    static std::vector<std::string> GetFieldNames(const platform::TypeInfo* type);

private:
    template <class T>
    static const platform::TypeInfo* TypeOf(const T& object) {
        if constexpr (std::is_base_of_v<platform::Object, T>) {
            return platform::TypeRegistry::instance().findFor(object);
        } else {
            return platform::TypeRegistry::instance().find<T>();
        }
    }
    template <class T>
    static const void* Owner(const T& object) {
        if constexpr (std::is_base_of_v<platform::Object, T>) {
            return static_cast<const platform::Object*>(&object);
        } else {
            return &object;
        }
    }
};
