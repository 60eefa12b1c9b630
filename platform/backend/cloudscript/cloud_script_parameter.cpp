#include "platform/backend/cloudscript/cloud_script_parameter.h"

#include "platform/backend/cloudscript/cloud_script_functions.h"

namespace platform::backend {

void CloudScriptParameter::RequireObject(const nlohmann::ordered_json& parameter, const char* function,
                                         const char* notAnObject) {
    if (!parameter.is_object()) Refuse(function, notAnObject);
}

std::string CloudScriptParameter::Text(const nlohmann::ordered_json& parameter, const char* name,
                                       const char* function, const char* badParameter, Empty empty) {
    const auto it = parameter.is_object() ? parameter.find(name) : parameter.end();
    if (it == parameter.end() || !it->is_string() ||
        (empty == Empty::Refused && it->get_ref<const std::string&>().empty()))
        Refuse(function, badParameter + std::string(name));
    return it->get<std::string>();
}

void CloudScriptParameter::Refuse(const char* function, const std::string& message) {
    throw CloudScriptFailure("InvalidParameter", message, std::string("at ") + function);
}

}  // namespace platform::backend
