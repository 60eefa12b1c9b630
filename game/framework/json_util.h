#pragma once
// One-line JSON parse and serialise wrappers, so callers name the shape they expect. A parse that
// fails, or gives another shape, throws std::invalid_argument naming what was wrong.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

class JsonUtil {
public:
    JsonUtil() = delete;

    static constexpr const char* kMalformed = "JsonUtil: the text is not JSON: ";
    static constexpr const char* kNotAnObject = "JsonUtil: the JSON text is not an object";
    static constexpr const char* kNotAnArray = "JsonUtil: the JSON text is not an array";

    static nlohmann::ordered_json ParseObject(std::string_view text);
    static nlohmann::ordered_json ParseArray(std::string_view text);
    // Any JSON value.
    static nlohmann::ordered_json Deserialize(std::string_view text);

    template <class Json>
    static std::string Serialize(const Json& value) {
        return value.dump();
    }
    template <class Json>
    static std::string SerializeIndented(const Json& value) {
        return value.dump(2);
    }
};
