// Texts read as JSON objects and arrays: a text that is not JSON, or of the other shape, fails with
// std::invalid_argument; nothing else escapes, and what parses serialises back to a text that parses
// to the same value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "game/framework/json_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    try {
        const nlohmann::ordered_json object = JsonUtil::ParseObject(input);
        if (JsonUtil::ParseObject(JsonUtil::Serialize(object)) != object) std::abort();
    } catch (const std::invalid_argument&) {
    }
    try {
        JsonUtil::ParseArray(input);
    } catch (const std::invalid_argument&) {
    }
    try {
        const nlohmann::ordered_json value = JsonUtil::Deserialize(input);
        if (JsonUtil::Deserialize(JsonUtil::SerializeIndented(value)) != value) std::abort();
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
