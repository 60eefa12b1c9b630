#pragma once

// Lines of text data that carry a marker are records: the whole text converts to one T (from JSON).

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class TextDataUtil {
public:
    TextDataUtil() = delete;

    // When the text contains the marker, appends the T it converts to; std::invalid_argument naming the
    // fault when it does not convert. Text without the marker changes nothing.
    template <class T>
    static void ParseIfContains(std::string_view text, std::vector<T>& list, std::string_view marker) {
        if (text.find(marker) == std::string_view::npos) return;
        try {
            list.push_back(nlohmann::json::parse(text).get<T>());
        } catch (const nlohmann::json::exception& e) {
            throw std::invalid_argument("TextDataUtil: the text does not convert: " + std::string(e.what()));
        }
    }
};
