#pragma once
// Readable (demangled) C++ type names, as the runtime reports a type's full name.
#include <string>
#include <typeinfo>

namespace platform {

std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace platform
