/*
 * Expands format strings such as "{0,8:F2}" by copying literal text and replacing each item with
 * its formatted argument. Format parses the index, the optional alignment and the optional
 * specifier, then FormatArg::ToString picks a formatter by the type the argument holds. Integers
 * and reals both read their specifier through ParseSpec, which accepts letters of either case.
 * Malformed input throws FormatError, and the text built so far is dropped.
 */
#include "platform/core/text_format.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/core/invariant_number.h"

namespace platform {
namespace {

// Limits argument indexes as well as widths, which keeps ReadNumber's result within int and bounds
// the padding one item can ask for.
constexpr int kMaxAlignment = 1000000;

// Standard numeric specifier: a letter and an optional precision ("F2", "D5", "X", "N0").
struct NumericSpec {
    // 0 stands for an empty specifier, and -1 below for a precision that was not given.
    char letter = 0;
    int precision = -1;
};

NumericSpec ParseSpec(std::string_view spec) {
    NumericSpec out;
    if (spec.empty()) return out;
    out.letter = static_cast<char>(spec[0] >= 'a' && spec[0] <= 'z' ? spec[0] - 'a' + 'A' : spec[0]);
    if (spec.size() > 1) {
        // Precision runs from 0 to 99. The tests on spec[1] refuse a leading plus or space, as in
        // "F+2", whatever the integer parser makes of it.
        auto digits = invariant::ParseInt32(spec.substr(1));
        if (!digits || *digits < 0 || *digits > 99 || spec[1] == '+' || spec[1] == ' ')
            throw FormatError("bad format specifier '" + std::string(spec) + "'");
        out.precision = *digits;
    }
    return out;
}

// Zeros go after a minus sign, which does not count toward the width: -42 at width 5 becomes
// -00042. A width of -1 or 0 changes nothing.
std::string PadDigits(std::string digits, int width) {
    const bool negative = !digits.empty() && digits.front() == '-';
    const std::size_t count = digits.size() - (negative ? 1 : 0);
    if (width > 0 && count < static_cast<std::size_t>(width))
        digits.insert(negative ? 1 : 0, static_cast<std::size_t>(width) - count, '0');
    return digits;
}

std::string Hex(std::uint64_t value, bool upper, int width) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    // Takes four bits at a time from the low end and puts each digit in front, so 26 gives "a" and
    // then "1a". The body runs once even for 0, which therefore prints as "0".
    do {
        char c = kDigits[value & 0xF];
        text.insert(text.begin(), upper && c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c);
        value >>= 4;
    } while (value != 0);
    return PadDigits(text, width);
}

// Only one of the two values counts, as isSigned tells; the caller passes 0 for the other.
std::string FormatInteger(std::int64_t value, bool isSigned, std::uint64_t unsignedValue,
                          std::string_view spec) {
    const NumericSpec s = ParseSpec(spec);
    const std::string plain = isSigned ? invariant::ToString(value) : invariant::ToString(unsignedValue);
    // F and N work on this double, so integers beyond 2^53 in magnitude may lose their low digits.
    // G, D and X use the exact integer.
    const double real = isSigned ? static_cast<double>(value) : static_cast<double>(unsignedValue);
    switch (s.letter) {
        case 0:
        case 'G':
            return plain;
        case 'D':
            return PadDigits(plain, s.precision);
        case 'X': {
            // Negative values print as their two's complement, as the runtime does.
            const std::uint64_t bits = isSigned ? static_cast<std::uint64_t>(value) : unsignedValue;
            // ParseSpec has already raised s.letter to upper case, so the digit case is taken from
            // the specifier as written: 255 gives 00FF for "X4" and 00ff for "x4".
            return Hex(bits, spec[0] == 'X', s.precision);
        }
        case 'F':
            return invariant::ToFixed(real, s.precision < 0 ? 2 : s.precision);
        case 'N':
            return invariant::ToGrouped(real, s.precision < 0 ? 2 : s.precision);
        default:
            throw FormatError("unsupported format specifier '" + std::string(spec) + "'");
    }
}

// The plain text is made by the caller from the value's own type, so a float is not written from
// its widened double. A precision after G or R must be well formed but has no effect.
std::string FormatReal(double value, std::string plain, std::string_view spec) {
    const NumericSpec s = ParseSpec(spec);
    switch (s.letter) {
        case 0:
        case 'G':
        case 'R':
            return plain;
        case 'F':
            return invariant::ToFixed(value, s.precision < 0 ? 2 : s.precision);
        case 'N':
            return invariant::ToGrouped(value, s.precision < 0 ? 2 : s.precision);
        case 'D':
        case 'X':
            throw FormatError("format specifier '" + std::string(spec) + "' needs an integer");
        default:
            throw FormatError("unsupported format specifier '" + std::string(spec) + "'");
    }
}

// Reads a decimal number at `pos`; advances `pos`. Returns -1 when no digit is there.
int ReadNumber(std::string_view text, std::size_t& pos) {
    if (pos >= text.size() || text[pos] < '0' || text[pos] > '9') return -1;
    long long value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        // Checked after each digit, so value never goes above 10000009 and cannot overflow however
        // long the run of digits is.
        if (value > kMaxAlignment) throw FormatError("number too large in format item");
        ++pos;
    }
    return static_cast<int>(value);
}

void SkipSpaces(std::string_view text, std::size_t& pos) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
}

}  // namespace

std::string FormatArg::ToString(std::string_view spec) const {
    return std::visit(
        [&](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // An empty argument gives empty text. Neither it nor a bool looks at the specifier, so
            // even a malformed one passes here.
            if constexpr (std::is_same_v<V, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<V, bool>) {
                return invariant::ToString(v);
            } else if constexpr (std::is_same_v<V, std::int64_t>) {
                return FormatInteger(v, true, 0, spec);
            } else if constexpr (std::is_same_v<V, std::uint64_t>) {
                return FormatInteger(0, false, v, spec);
            } else if constexpr (std::is_same_v<V, float>) {
                return FormatReal(static_cast<double>(v), invariant::ToString(v), spec);
            } else if constexpr (std::is_same_v<V, double>) {
                return FormatReal(v, invariant::ToString(v), spec);
            } else {
                return v;  // text ignores the specifier
            }
        },
        value_);
}

std::string Format(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    std::size_t pos = 0;
    while (pos < format.size()) {
        const char c = format[pos];
        // Outside an item a closing brace must be doubled, and "}}" gives a single one.
        if (c == '}') {
            if (pos + 1 < format.size() && format[pos + 1] == '}') {
                out += '}';
                pos += 2;
                continue;
            }
            throw FormatError("unmatched '}' at offset " + std::to_string(pos));
        }
        if (c != '{') {
            out += c;
            ++pos;
            continue;
        }
        if (pos + 1 < format.size() && format[pos + 1] == '{') {
            out += '{';
            pos += 2;
            continue;
        }
        // The start is kept for error messages, since pos moves on while the item is read.
        const std::size_t itemStart = pos++;
        const int index = ReadNumber(format, pos);
        if (index < 0)
            throw FormatError("format item at offset " + std::to_string(itemStart) + " has no index");
        SkipSpaces(format, pos);
        int alignment = 0;
        if (pos < format.size() && format[pos] == ',') {
            ++pos;
            SkipSpaces(format, pos);
            const bool left = pos < format.size() && format[pos] == '-';
            if (left) ++pos;
            const int width = ReadNumber(format, pos);
            if (width < 0)
                throw FormatError("format item at offset " + std::to_string(itemStart) + " has a bad width");
            // The sign carries the side: "{0,-6}" gives -6 and pads on the right, "{0,6}" gives 6
            // and pads on the left.
            alignment = left ? -width : width;
            SkipSpaces(format, pos);
        }
        std::string_view spec;
        if (pos < format.size() && format[pos] == ':') {
            // The specifier runs up to the next brace of either kind, so it cannot contain one.
            // Stopping at '{' makes the closing check below throw.
            const std::size_t specStart = ++pos;
            while (pos < format.size() && format[pos] != '}' && format[pos] != '{') ++pos;
            spec = format.substr(specStart, pos - specStart);
        }
        if (pos >= format.size() || format[pos] != '}')
            throw FormatError("format item at offset " + std::to_string(itemStart) + " is not closed");
        ++pos;
        // Tested once the item has been read to its end, so a malformed item is reported ahead of
        // an index out of range.
        if (static_cast<std::size_t>(index) >= args.size())
            throw FormatError("format index " + std::to_string(index) + " is out of range (" +
                              std::to_string(args.size()) + " arguments)");
        std::string text = args[static_cast<std::size_t>(index)].ToString(spec);
        // The width counts bytes, so UTF-8 text with multi-byte characters gets fewer spaces than
        // its visible length suggests. It is a minimum: "abc" at 6 gains three spaces, and longer
        // text is kept whole.
        const std::size_t width = static_cast<std::size_t>(std::abs(alignment));
        if (text.size() < width) {
            if (alignment > 0)
                text.insert(0, width - text.size(), ' ');
            else
                text.append(width - text.size(), ' ');
        }
        out += text;
    }
    return out;
}

}  // namespace platform
