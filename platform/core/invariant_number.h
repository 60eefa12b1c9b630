#pragma once
// Culture-invariant number text: '.' as the decimal point, no grouping, the same on every device and
// under any process locale. Parsing accepts surrounding white space and a leading sign, nothing else.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform::invariant {

std::string ToString(std::int64_t value);
std::string ToString(std::uint64_t value);
// Shortest text that reads back to the same value ("0.1", "1E+20", "NaN", "Infinity", "-Infinity").
std::string ToString(float value);
std::string ToString(double value);
// "True" / "False".
std::string ToString(bool value);

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) std::string ToString(T value) {
    if constexpr (std::is_signed_v<T>) {
        return ToString(static_cast<std::int64_t>(value));
    } else {
        return ToString(static_cast<std::uint64_t>(value));
    }
}

// Fixed-point text with exactly `decimals` digits after the point, correctly rounded.
std::string ToFixed(double value, int decimals);
// As ToFixed, with ',' between groups of three integer digits.
std::string ToGrouped(double value, int decimals);

std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "true" / "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace platform::invariant
