/*
 * Turns JSON values into 32-bit words, floats and vectors of them, throwing std::invalid_argument
 * at the first value of the wrong type, size or range. The list readers check the array's length,
 * then hand each element to the single-value reader, so a bad element is reported under the list's
 * own description. The caller supplies that description and it opens every message.
 */
#pragma once
// Checked reads of the fields of a JSON data source: every failure names what was wrong.
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace datatool::json_fields {

// Rejects only keys outside the list. A missing key passes, so callers test for required ones
// themselves.
inline void checkKeys(const nlohmann::json& object, std::initializer_list<const char*> known,
                      const std::string& where) {
    if (!object.is_object()) throw std::invalid_argument(where + " must be an object");
    for (const auto& [key, value] : object.items()) {
        bool found = false;
        for (const char* name : known) found = found || key == name;
        if (!found) throw std::invalid_argument(where + ": unknown key \"" + key + "\"");
    }
}

// An integer that fits 32 bits; a negative one is written as its two's complement.
inline uint32_t word(const nlohmann::json& value, const std::string& what) {
    if (!value.is_number_integer()) throw std::invalid_argument(what + " must be an integer");
    // Unsigned values are tested apart, because one of 2^63 or more would turn negative when read
    // as int64_t and miss the upper limit.
    if (value.is_number_unsigned()) {
        if (value.get<uint64_t>() > std::numeric_limits<uint32_t>::max()) {
            throw std::invalid_argument(what + " is out of range");
        }
        return static_cast<uint32_t>(value.get<uint64_t>());
    }
    const int64_t number = value.get<int64_t>();
    // Accepts -2147483648 to 4294967295: -1 becomes 0xFFFFFFFF, while 4294967296 throws.
    if (number < std::numeric_limits<int32_t>::lowest() || number > std::numeric_limits<uint32_t>::max()) {
        throw std::invalid_argument(what + " is out of range");
    }
    return static_cast<uint32_t>(number);
}

inline float number(const nlohmann::json& value, const std::string& what) {
    if (!value.is_number()) throw std::invalid_argument(what + " must be a number");
    return static_cast<float>(value.get<double>());
}

// An array of at most limit numbers (exactly limit when exact).
inline std::vector<float> numbers(const nlohmann::json& value, size_t limit, bool exact,
                                  const std::string& what) {
    // Without exact, an empty array passes and gives an empty vector.
    if (!value.is_array() || value.size() > limit || (exact && value.size() != limit)) {
        throw std::invalid_argument(what + " must be " + (exact ? "" : "at most ") + std::to_string(limit) +
                                    " numbers");
    }
    std::vector<float> out;
    for (const nlohmann::json& v : value) out.push_back(number(v, what));
    return out;
}

inline std::vector<uint32_t> words(const nlohmann::json& value, size_t limit, const std::string& what) {
    if (!value.is_array() || value.size() > limit) {
        throw std::invalid_argument(what + " must be at most " + std::to_string(limit) + " integers");
    }
    std::vector<uint32_t> out;
    for (const nlohmann::json& v : value) out.push_back(word(v, what));
    return out;
}

}  // namespace datatool::json_fields
