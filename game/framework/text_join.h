#pragma once
// Two text joins: a fixed prefix with a text, and that with a second text after a fixed separator.
#include <string>
#include <string_view>

class TextJoin {
public:
    TextJoin() = delete;

    static std::string WithPrefix(std::string_view text);
    static std::string Join(std::string_view text, std::string_view second);
};
