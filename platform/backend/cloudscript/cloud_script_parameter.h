#pragma once
// Reads the members of a function's parameter object. Every refusal is an "InvalidParameter" script
// error raised at the named function, with the caller's message text followed by the member's name.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace platform::backend {

class CloudScriptParameter {
public:
    enum class Empty { Allowed, Refused };

    // Refuses anything but an object with the message as it stands.
    static void RequireObject(const nlohmann::ordered_json& parameter, const char* function,
                              const char* notAnObject);
    // The member's text; refuses a missing member, one that is not a text, and (when asked) an empty one.
    static std::string Text(const nlohmann::ordered_json& parameter, const char* name, const char* function,
                            const char* badParameter, Empty empty = Empty::Allowed);
    // The member's whole number within [min, max]; refuses a missing member, another kind and one out of it.
    static int Integer(const nlohmann::ordered_json& parameter, const char* name, const char* function,
                       const char* badParameter, int min = INT32_MIN, int max = INT32_MAX);
    [[noreturn]] static void Refuse(const char* function, const std::string& message);
};

}  // namespace platform::backend
