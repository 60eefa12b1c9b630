/*
 * Turns numbers and booleans into text and back through to_chars and from_chars, which ignore the
 * process locale. Reals are written either by Shortest or by ToFixed, which rounds the exact
 * decimal text digit by digit, and ToGrouped puts commas into the result of ToFixed. The number
 * parsers trim the text, drop one plus sign and then require the whole remainder to be consumed.
 * Failure comes back as an empty optional, and no state is kept between calls.
 */
#include "platform/core/invariant_number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace platform::invariant {
namespace {

// The result is a view into the caller's text and lives no longer than that text.
std::string_view Trim(std::string_view text) {
    auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// from_chars takes no '+'; the runtime's parser does.
std::string_view StripPlus(std::string_view text) {
    // "+5" becomes "5", but "+-5" stays as it is and fails to parse; stripping it would let it
    // pass as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

template <class T>
std::string Shortest(T value) {
    // Handled first because to_chars would write "nan" and "inf".
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    std::array<char, 64> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    std::string text(buffer.data(), ec == std::errc() ? end : buffer.data());
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
    text = StripPlus(Trim(text));
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Three ways to fail: 3000000000 is out of range for 32 bits (ec), "12x" leaves text behind
    // (end), and empty text has no digits.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

template <class T>
std::optional<T> ParseReal(std::string_view text) {
    text = StripPlus(Trim(text));
    if (text.empty()) return std::nullopt;
    T value{};
    // The general format takes both "1.5" and "1.5E3". from_chars also reads "NaN" and "Infinity"
    // in any letter case, so the output of Shortest can be read back.
    auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The size test comes first because std::equal reads as many characters from b as a has. Only
    // ASCII letters are folded.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) {
                   return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
               };
               return lower(x) == lower(y);
           });
}

}  // namespace

std::string ToString(std::int64_t value) {
    // The longest 64-bit value takes 20 characters, sign included, so the conversion cannot run
    // out of room.
    std::array<char, 24> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), end);
}

std::string ToString(std::uint64_t value) {
    std::array<char, 24> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), end);
}

std::string ToString(float value) {
    return Shortest(value);
}
std::string ToString(double value) {
    return Shortest(value);
}
std::string ToString(bool value) {
    return value ? "True" : "False";
}

std::string ToFixed(double value, int decimals) {
    if (!std::isfinite(value)) return Shortest(value);
    decimals = std::clamp(decimals, 0, 99);
    // Every double has at most 1074 fraction digits, so this text is the exact value; rounding it by
    // hand gives half away from zero on exact ties (1.25 -> "1.3"), as the runtime's formatting does.
    constexpr int kExactDigits = 1080;
    // The largest double has 309 integer digits; with sign, point and 1080 decimals that makes
    // 1391 characters.
    std::array<char, 1500> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::fixed, kExactDigits);
    if (ec != std::errc()) return Shortest(value);
    // Only the kept digits are copied out of the exact text.
    const char* first = buffer.data();
    const bool negative = *first == '-';
    if (negative) ++first;
    const char* point = std::find(first, static_cast<const char*>(end), '.');
    // The first dropped digit decides alone, since the text is exact. 2.675 is stored as
    // 2.67499..., so with two decimals the next digit is 4 and the result is "2.67".
    const char next = point[1 + decimals];
    std::string digits(first, decimals == 0 ? point : point + 1 + decimals);
    if (next >= '5') {
        std::size_t i = digits.size();
        for (;;) {
            // The carry ran past the first digit: 9.96 with one decimal goes from "9.9" through
            // "0.0" to "10.0".
            if (i == 0) {
                digits.insert(digits.begin(), '1');
                break;
            }
            --i;
            if (digits[i] == '.') continue;
            if (digits[i] == '9') {
                digits[i] = '0';
                continue;
            }
            ++digits[i];
            break;
        }
    }
    // A value that rounds to zero prints without a sign.
    const bool zero = digits.find_first_not_of("0.") == std::string::npos;
    // -0.04 with one decimal gives "0.0", not "-0.0".
    return (negative && !zero ? "-" : "") + digits;
}

std::string ToGrouped(double value, int decimals) {
    std::string text = ToFixed(value, decimals);
    if (!std::isfinite(value)) return text;
    const std::size_t start = text.front() == '-' ? 1 : 0;
    std::size_t point = text.find('.');
    if (point == std::string::npos) point = text.size();
    // Works from the point leftwards, so an insertion does not shift the places still to come.
    // "-1234567.5" becomes "-1234,567.5" and then "-1,234,567.5"; the bound on start keeps a comma
    // from following the sign.
    for (std::size_t i = point; i > start + 3; i -= 3) text.insert(i - 3, 1, ',');
    return text;
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    return ParseInteger<std::int32_t>(text);
}
std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseReal<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "true")) return true;
    if (EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

}  // namespace platform::invariant
