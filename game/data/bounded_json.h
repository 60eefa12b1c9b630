#pragma once
// Server replies are parsed with a nesting bound, so a hostile reply cannot drive the recursive parts
// of the JSON library (dump, comparison) arbitrarily deep.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

class BoundedJson {
public:
    static constexpr int kMaxDepth = 64;

    // nlohmann::ordered_json::parse_error for text that is not JSON; std::length_error past the bound.
    static nlohmann::ordered_json Parse(std::string_view text) {
        return nlohmann::ordered_json::parse(
            text, [](int depth, nlohmann::ordered_json::parse_event_t, nlohmann::ordered_json&) {
                if (depth > kMaxDepth) throw std::length_error("JSON nested too deeply");
                return true;
            });
    }
};
