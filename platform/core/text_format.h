#pragma once
// Composite formatting: "{0}" placeholders with optional alignment and format ("{1,-8}", "{0:F2}"),
// "{{" and "}}" for literal braces. Numbers print invariantly. Malformed text raises FormatError.
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace platform {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

// One argument of a composite format, captured by value.
class FormatArg {
public:
    FormatArg(std::nullptr_t) {}
    FormatArg(bool value) : value_(value) {}
    FormatArg(char value) : value_(std::string(1, value)) {}
    FormatArg(float value) : value_(value) {}
    FormatArg(double value) : value_(value) {}
    FormatArg(const char* value) {
        if (value) value_ = std::string(value);
    }
    FormatArg(std::string_view value) : value_(std::string(value)) {}
    FormatArg(const std::string& value) : value_(value) {}
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
        FormatArg(T value) {
        if constexpr (std::is_signed_v<T>) {
            value_ = static_cast<std::int64_t>(value);
        } else {
            value_ = static_cast<std::uint64_t>(value);
        }
    }
    template <class T>
    requires std::is_enum_v<T> FormatArg(T value)
        : FormatArg(static_cast<std::underlying_type_t<T>>(value)) {}
    template <class T>
    requires HasToString<T> FormatArg(const T& value) : value_(std::string(value.ToString())) {}

    // The text of the value under a format specifier ("" for the default form).
    std::string ToString(std::string_view spec = {}) const;

private:
    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, float, double, std::string> value_;
};

std::string Format(std::string_view format, std::span<const FormatArg> args);

inline std::string Format(std::string_view format, std::initializer_list<FormatArg> args) {
    return Format(format, std::span<const FormatArg>(args.begin(), args.size()));
}

}  // namespace platform
