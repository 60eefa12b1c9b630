/*
 * Parses text into nlohmann's order-keeping JSON type; both shape checks run on the result of
 * Deserialize, so malformed text fails there first.
 */
#include "game/framework/json_util.h"

#include <stdexcept>

nlohmann::ordered_json JsonUtil::Deserialize(std::string_view text) {
    try {
        return nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Callers thus catch one exception type for bad syntax and wrong shape.
        throw std::invalid_argument(std::string(kMalformed) + e.what());
    }
}

nlohmann::ordered_json JsonUtil::ParseObject(std::string_view text) {
    nlohmann::ordered_json value = Deserialize(text);
    if (!value.is_object()) throw std::invalid_argument(kNotAnObject);
    return value;
}

nlohmann::ordered_json JsonUtil::ParseArray(std::string_view text) {
    nlohmann::ordered_json value = Deserialize(text);
    if (!value.is_array()) throw std::invalid_argument(kNotAnArray);
    return value;
}
