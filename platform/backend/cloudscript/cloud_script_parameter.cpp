/*
 * Checks and converts the members of a script function's parameter, with each rejection passing
 * through Refuse, which throws and so ends the calling function.
 */
#include "platform/backend/cloudscript/cloud_script_parameter.h"

#include "platform/backend/cloudscript/cloud_script_functions.h"

namespace platform::backend {

void CloudScriptParameter::RequireObject(const nlohmann::ordered_json& parameter, const char* function,
                                         const char* notAnObject) {
    if (!parameter.is_object()) Refuse(function, notAnObject);
}

std::string CloudScriptParameter::Text(const nlohmann::ordered_json& parameter, const char* name,
                                       const char* function, const char* badParameter, Empty empty) {
    // A parameter that is not an object is treated like a missing member. Refuse does not return,
    // so the iterator is valid after the test.
    const auto it = parameter.is_object() ? parameter.find(name) : parameter.end();
    if (it == parameter.end() || !it->is_string() ||
        (empty == Empty::Refused && it->get_ref<const std::string&>().empty()))
        Refuse(function, badParameter + std::string(name));
    return it->get<std::string>();
}

int CloudScriptParameter::Integer(const nlohmann::ordered_json& parameter, const char* name,
                                  const char* function, const char* badParameter, int min, int max) {
    const auto it = parameter.is_object() ? parameter.find(name) : parameter.end();
    // A number written as 3.0 is held as a float and is refused too.
    if (it == parameter.end() || !it->is_number_integer()) Refuse(function, badParameter + std::string(name));
    // Unsigned values past the signed range read as negative here, so compare both forms.
    if (it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
        Refuse(function, badParameter + std::string(name));
    const std::int64_t value = it->get<std::int64_t>();
    if (value < min || value > max) Refuse(function, badParameter + std::string(name));
    // The cast loses nothing, since min and max are ints themselves.
    return static_cast<int>(value);
}

void CloudScriptParameter::Refuse(const char* function, const std::string& message) {
    throw CloudScriptFailure("InvalidParameter", message, std::string("at ") + function);
}

}  // namespace platform::backend
