#pragma once

// The name under which game code keys a type: the reflection registry's name of the type, or its readable
// C++ name when the registry does not know it. Registering and looking-up code both go through here, so
// the two sides always produce the same text.

#include <string>
#include <typeinfo>

std::string TypeNameKey(const std::type_info& type);

template <class T>
std::string TypeNameKey() {
    return TypeNameKey(typeid(T));
}

// The key of the object's run-time type.
template <class T>
std::string RuntimeTypeNameKey(const T& object) {
    return TypeNameKey(typeid(object));
}
