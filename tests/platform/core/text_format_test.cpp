/*
 * Pins the exact text that composite formatting and the invariant number functions produce, and
 * the input they must refuse. Tables of cases drive most of it: each row gives an input and the
 * expected text or value, and a separate table lists malformed formats that must throw. A further
 * fixture swaps the process-wide locale for one with a decimal comma, to show that printing and
 * parsing ignore it. The last tests cover floats going to text and back, and the words for
 * booleans.
 */
#include "platform/core/text_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <locale>

#include "platform/core/invariant_number.h"

namespace platform {
namespace {

// Stands for any user type that can be passed as an argument because it has a ToString().
struct Named {
    std::string ToString() const { return "named"; }
};

struct FormatCase {
    const char* format;
    std::vector<FormatArg> args;
    const char* expected;
};

class FormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, Formats) {
    EXPECT_EQ(Format(GetParam().format, GetParam().args), GetParam().expected);
}

// A width pads on the left when positive and on the right when negative: "ab" in {0,5} gives three
// spaces, then "ab". D counts digits without the sign, so -7 in D3 is "-007". X shows -1 as
// sixteen F digits, so integers are treated as 64 bits wide. In F1, 9.96 carries over to "10.0",
// and -0.04 rounds to zero and loses its minus sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatTest,
    ::testing::Values(FormatCase{"hit {0} for {1}", {"Ryu", 7}, "hit Ryu for 7"},
                      FormatCase{"{1}{0}{1}", {"a", "b"}, "bab"},
                      FormatCase{"{{literal}} {0}", {1}, "{literal} 1"},
                      FormatCase{"[{0,5}][{0,-5}]", {"ab"}, "[   ab][ab   ]"},
                      FormatCase{"{0:F2} {1:F0} {2:N1}", {1.005, 2.5, 12345.67}, "1.00 3 12,345.7"},
                      // Exact ties round away from zero; 1.005 is just below its tie in binary.
                      FormatCase{"{0:F2} {1:F0} {2:F1}", {0.125, -2.5, 9.96}, "0.13 -3 10.0"},
                      FormatCase{"{0:D4} {1:X} {2:x2}", {42, 255, 10}, "0042 FF 0a"},
                      FormatCase{"{0:D3}", {-7}, "-007"}, FormatCase{"{0:X}", {-1}, "FFFFFFFFFFFFFFFF"},
                      FormatCase{"{0} {1} {2}", {0.1f, 1e20, -0.5}, "0.1 1E+20 -0.5"},
                      FormatCase{"{0} {1} [{2}]", {true, Named{}, nullptr}, "True named []"},
                      FormatCase{"{0:F2}", {"text ignores specs"}, "text ignores specs"},
                      FormatCase{"{0:N0}", {-1234567}, "-1,234,567"}, FormatCase{"{0:F1}", {-0.04}, "0.0"}));

class FormatErrorTest : public ::testing::TestWithParam<const char*> {};

// Exactly one argument is passed, so "{1}" is malformed only because its index is out of range.
TEST_P(FormatErrorTest, Raises) {
    EXPECT_THROW(Format(GetParam(), {1}), FormatError);
}

// Covers unclosed and stray braces, an index that isn't a number, an empty width, an unknown
// specifier, a negative precision and a space before the index. The last row is JSON text: literal
// braces have to be doubled, or they are read as a placeholder.
INSTANTIATE_TEST_SUITE_P(Malformed, FormatErrorTest,
                         ::testing::Values("{", "}", "{0", "{1}", "{x}", "{0,}", "{0:Q}", "{0:F-1}", "{ 0}",
                                           "{\"json\": 1}"));

// D takes whole numbers only; a real is refused instead of being cut to 1.
TEST(FormatTest, RealsRefuseIntegerSpecifiers) {
    EXPECT_THROW(Format("{0:D2}", {1.5}), FormatError);
}

// Numbers are the same text whatever the process locale says.
class CommaLocale : public ::testing::Test {
protected:
    // Swaps the roles of comma and point. The grouping string is one character with the value 3,
    // which means groups of three digits.
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // global() installs the new locale and returns the old one, which is kept for the destructor.
    // The locale takes ownership of the Comma facet, so nothing here deletes it.
    CommaLocale() : previous_(std::locale::global(std::locale(std::locale::classic(), new Comma))) {}
    // The locale belongs to the whole process, so leaving it in place would change the tests that
    // run later.
    ~CommaLocale() override { std::locale::global(previous_); }

private:
    std::locale previous_;
};

TEST_F(CommaLocale, PrintAndParseStayInvariant) {
    EXPECT_EQ(invariant::ToString(1.5f), "1.5");
    // ToFixed never groups digits, while the N specifier groups with a comma whatever the locale
    // says.
    EXPECT_EQ(invariant::ToFixed(1234.5, 1), "1234.5");
    EXPECT_EQ(Format("{0:N2}", {1234.5}), "1,234.50");
    EXPECT_EQ(invariant::ParseFloat("1.5"), 1.5f);
    // A decimal comma is refused outright, not read as 1 or 15.
    EXPECT_EQ(invariant::ParseFloat("1,5"), std::nullopt);
}

// An empty optional means that the parser must refuse the text. Both parsers get each text, so one
// row can be a valid double and an invalid int.
struct ParseCase {
    const char* text;
    std::optional<double> asDouble;
    std::optional<std::int32_t> asInt;
};

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, Parses) {
    EXPECT_EQ(invariant::ParseDouble(GetParam().text), GetParam().asDouble);
    EXPECT_EQ(invariant::ParseInt32(GetParam().text), GetParam().asInt);
}

// Outer white space and a single sign are accepted; trailing letters, two signs, hex and inner
// spaces are not. "1e3" is a double but not an int, and 2147483648 is one above the int32 maximum,
// so it is refused instead of wrapping round.
INSTANTIATE_TEST_SUITE_P(Cases, ParseTest,
                         ::testing::Values(ParseCase{"42", 42.0, 42}, ParseCase{"  -7 \n", -7.0, -7},
                                           ParseCase{"+3", 3.0, 3}, ParseCase{"2.5", 2.5, std::nullopt},
                                           ParseCase{"1e3", 1000.0, std::nullopt},
                                           ParseCase{"", std::nullopt, std::nullopt},
                                           ParseCase{"12abc", std::nullopt, std::nullopt},
                                           ParseCase{"+-1", std::nullopt, std::nullopt},
                                           ParseCase{"2147483648", 2147483648.0, std::nullopt},
                                           ParseCase{"0x10", std::nullopt, std::nullopt},
                                           ParseCase{"1 000", std::nullopt, std::nullopt}));

TEST(InvariantNumberTest, FloatsRoundTripExactly) {
    for (float value : {0.1f, 1.0f / 3.0f, 123456.789f, 1e-30f, 3.4028235e38f, -0.0f}) {
        const auto back = invariant::ParseFloat(invariant::ToString(value));
        ASSERT_TRUE(back.has_value()) << invariant::ToString(value);
        EXPECT_EQ(*back, value);
        // -0.0f equals 0.0f, so the comparison above cannot notice a lost sign.
        EXPECT_EQ(std::signbit(*back), std::signbit(value));
    }
    EXPECT_EQ(invariant::ToString(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(invariant::ParseFloat("-Infinity"), -std::numeric_limits<float>::infinity());
    // The largest float is about 3.4e38. Too large a number is refused and does not turn into
    // infinity, which has to be written as a word.
    EXPECT_EQ(invariant::ParseFloat("1e39"), std::nullopt);  // out of range for a float
}

// Case and outer spaces don't matter when reading, but only the words count: "1" is not taken as
// true.
TEST(InvariantNumberTest, BoolWords) {
    EXPECT_EQ(invariant::ToString(true), "True");
    EXPECT_EQ(invariant::ParseBool(" FALSE "), false);
    EXPECT_EQ(invariant::ParseBool("True"), true);
    EXPECT_EQ(invariant::ParseBool("1"), std::nullopt);
}

}  // namespace
}  // namespace platform
