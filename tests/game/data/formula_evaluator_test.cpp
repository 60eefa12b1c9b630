/*
 * Checks a small formula language from text to typed result: operators, functions, named
 * parameters, failures, the nesting limit, random draws and the cache of parsed text. Value and
 * failure cases are tables run through parameterized tests, while rules that need several calls
 * have tests of their own. The typed evaluate calls report a failure as a log line and the answer
 * 0, so tests look at the log as well as the number. The cache and the threading mode are static
 * and outlive a single test.
 */
#include "game/data/formula_evaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/platform/core/log_capture.h"

namespace {

using platform::LogType;
using platform::testing::LogCapture;

struct DoubleCase {
    const char* formula;
    double expected;
};

class FormulaValues : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(FormulaValues, EvaluatesToTheExpectedNumber) {
    const FormulaParameters parameters{{"level", std::int64_t{4}}, {"rate", 1.5}, {"on", true}};
    LogCapture log;
    EXPECT_DOUBLE_EQ(FormulaEvaluator::EvaluateDouble(GetParam().formula, &parameters), GetParam().expected)
        << GetParam().formula;
    // Needed because a failed formula also answers 0, which would otherwise pass for the case that
    // expects 0.
    EXPECT_EQ(log.count(LogType::Error), 0u);
}

// Some results depend on less obvious rules. Powers group from the right, so 2 ** 3 ** 2 is 2 ** 9
// = 512, and bind tighter than the minus sign, so -2 ** 2 is -4. Round takes halves to the even
// number, so 2 + 3 + 2 = 7. An integer sum past the 64-bit range continues as a double, and a
// truth value reads as 1 or 0.
INSTANTIATE_TEST_SUITE_P(
    Language, FormulaValues,
    ::testing::Values(DoubleCase{"1 + 2 * 3", 7}, DoubleCase{"(1 + 2) * 3", 9}, DoubleCase{"7 / 2", 3.5},
                      DoubleCase{"7 % 3", 1}, DoubleCase{"7.5 % 2", 1.5}, DoubleCase{"2 ** 3 ** 2", 512},
                      DoubleCase{"-2 ** 2", -4}, DoubleCase{"Pow(2, 10)", 1024},
                      DoubleCase{"1.5e2 + .5", 150.5}, DoubleCase{"level * 100 + 50", 450},
                      DoubleCase{"[level] * rate", 6}, DoubleCase{"rate * 2 - -1", 4},
                      DoubleCase{"if(level >= 4, 10, 20)", 10}, DoubleCase{"if(on && level != 4, 1, 2)", 2},
                      DoubleCase{"if(level < 3 or not on, 1, 2)", 2},
                      DoubleCase{"Max(level, rate) + Min(1, 2) + Abs(-3)", 8},
                      DoubleCase{"Floor(2.7) + Ceiling(2.1) + Round(2.5)", 7},
                      DoubleCase{"ToFloat(level) / 8", 0.5}, DoubleCase{"Float(1) + 1", 2},
                      DoubleCase{"9223372036854775807 + 1", 9223372036854775808.0}, DoubleCase{"1 = 1", 1},
                      DoubleCase{"2 <> 2", 0}));

// The comparison covers the type as well as the number: integers multiply to an integer, but
// division gives a double even when it comes out even, as in 6 / 3.
TEST(FormulaEvaluatorTest, ResultKeepsItsType) {
    EXPECT_EQ(FormulaEvaluator::Evaluate("2 * 3", nullptr), FormulaValue{std::int64_t{6}});
    EXPECT_EQ(FormulaEvaluator::Evaluate("6 / 3", nullptr), FormulaValue{2.0});
    EXPECT_EQ(FormulaEvaluator::Evaluate("1 < 2", nullptr), FormulaValue{true});
    EXPECT_EQ(FormulaEvaluator::EvaluateInt("7 / 2", nullptr), 4);  // 3.5 rounds to even
    EXPECT_FLOAT_EQ(FormulaEvaluator::EvaluateFloat("0.1 + 0.2", nullptr), 0.3f);
}

struct FailureCase {
    const char* formula;
    const char* reason;
};

class FormulaFailures : public ::testing::TestWithParam<FailureCase> {};

// Every failure is one error line with the formula and the reason, and the answer 0 in each type.
TEST_P(FormulaFailures, AreLoggedWithTheFormulaAndAnsweredWithZero) {
    // Only level is defined, so a formula using another name fails on the lookup.
    const FormulaParameters parameters{{"level", std::int64_t{4}}};
    LogCapture log;
    EXPECT_EQ(FormulaEvaluator::EvaluateFloat(GetParam().formula, &parameters), 0.0f);
    // Stops the test here if nothing was logged, since front() on an empty list is undefined.
    ASSERT_EQ(log.count(LogType::Error), 1u);
    const std::string line = log.entries().front().message;
    // The newline after the formula ties the match to the whole text, not just a prefix of it.
    EXPECT_NE(line.find(std::string(GetParam().formula) + "\n"), std::string::npos) << line;
    EXPECT_NE(line.find(GetParam().reason), std::string::npos) << line;
    EXPECT_EQ(FormulaEvaluator::EvaluateDouble(GetParam().formula, &parameters), 0.0);
    EXPECT_EQ(FormulaEvaluator::EvaluateInt(GetParam().formula, &parameters), 0);
    // Three calls give three lines, so a failure is reported again each time the same formula is
    // evaluated.
    EXPECT_EQ(log.count(LogType::Error), 3u);
}

// Truth values and numbers do not convert into each other inside a formula: true + 1 and if(1, 2,
// 3) both fail. Modulo by zero is an error of its own, while division by zero fails for its
// non-finite result.
INSTANTIATE_TEST_SUITE_P(
    Errors, FormulaFailures,
    ::testing::Values(FailureCase{"level * missing", "missing"}, FailureCase{"ToFloat(1, 2)", "ToFloat"},
                      FailureCase{"Unknown(1)", "Unknown"}, FailureCase{"1 +", "end of formula"},
                      FailureCase{"(1 + 2", "')'"}, FailureCase{"1 2", "unexpected"},
                      FailureCase{"5 % 0", "modulo by zero"}, FailureCase{"true + 1", "number"},
                      FailureCase{"if(1, 2, 3)", "truth"}, FailureCase{"[level", "']'"},
                      FailureCase{"Pow(2)", "Pow"}, FailureCase{"1 $ 2", "unexpected '$'"},
                      FailureCase{"1/0", "not a finite number"}, FailureCase{"-1/0", "not a finite number"},
                      FailureCase{"0/0", "not a finite number"},
                      FailureCase{"1e308 * 10", "not a finite number"}));

// The largest float is about 3.4e38, so 1e39 fails as a float but is a valid double. The single
// error belongs to the float call.
TEST(FormulaEvaluatorTest, AFloatResultBeyondFloatRangeIsNotFinite) {
    LogCapture log;
    EXPECT_EQ(FormulaEvaluator::EvaluateFloat("1e39", nullptr), 0.0f);
    EXPECT_TRUE(log.contains("1e39\nnot a finite number"));
    EXPECT_EQ(FormulaEvaluator::EvaluateDouble("1e39", nullptr), 1e39);
    EXPECT_EQ(log.count(LogType::Error), 1u);
}

// Finiteness is checked on the final result, not on each step: 1/0 becomes infinity, compares as
// greater than 5, and the formula ends in a finite 2.
TEST(FormulaEvaluatorTest, InfiniteIntermediatesStillCompare) {
    EXPECT_EQ(FormulaEvaluator::Evaluate("1/0 > 5", nullptr), FormulaValue{true});
    EXPECT_EQ(FormulaEvaluator::EvaluateInt("if(1/0 > 5, 2, 3)", nullptr), 2);
}

TEST(FormulaEvaluatorTest, WithoutParametersANameIsMissing) {
    LogCapture log;
    EXPECT_EQ(FormulaEvaluator::EvaluateInt("level + 1", nullptr), 0);
    EXPECT_EQ(log.count(LogType::Error), 1u);
}

// 3000000000 exceeds the 32-bit maximum of 2147483647 and is answered with 0 instead of being
// wrapped or clamped.
TEST(FormulaEvaluatorTest, IntegerResultOutsideTheRangeIsAFailure) {
    LogCapture log;
    EXPECT_EQ(FormulaEvaluator::EvaluateInt("3000000000", nullptr), 0);
    EXPECT_EQ(FormulaEvaluator::EvaluateInt("1 / 0", nullptr), 0);
    EXPECT_EQ(log.count(LogType::Error), 2u);
}

TEST(FormulaEvaluatorTest, DeepNestingIsAFormulaError) {
    // Four times the limit, so the test keeps its meaning if kMaxDepth changes.
    const int deep = ParsedFormula::kMaxDepth * 4;
    const std::string parens = std::string(deep, '(') + "1" + std::string(deep, ')');
    std::string chain = "1";
    // A long sum has no brackets but counts as deep nesting too, so formula length is limited
    // along with bracket depth.
    for (int i = 0; i < deep; ++i) chain += " + 1";
    const std::string negations = std::string(deep, '-') + "1";
    std::string calls;
    for (int i = 0; i < deep; ++i) calls += "Abs(";
    calls += "1" + std::string(deep, ')');
    for (const std::string& formula : {parens, chain, negations, calls}) {
        // A fresh capture per formula, so a message from an earlier one cannot satisfy the check.
        LogCapture log;
        EXPECT_EQ(FormulaEvaluator::EvaluateDouble(formula, nullptr), 0.0);
        EXPECT_TRUE(log.contains("nested too deeply")) << formula.substr(0, 20);
    }
}

TEST(FormulaEvaluatorTest, RandomStaysWithinItsBounds) {
    // Both start values lie outside 2 to 10, so the first draw replaces them.
    float lowest = 100.0f;
    float highest = -100.0f;
    for (int i = 0; i < 10000; ++i) {
        // The bounds may come in either order: 10, 2 draws from 2 to 10. One argument draws from 0
        // up to it, and none draws from 0 to 1.
        const float two = FormulaEvaluator::EvaluateFloat("Random(10, 2)", nullptr);
        ASSERT_GE(two, 2.0f);
        ASSERT_LE(two, 10.0f);
        const float one = FormulaEvaluator::EvaluateFloat("Rand(10)", nullptr);
        ASSERT_GE(one, 0.0f);
        ASSERT_LE(one, 10.0f);
        const float none = FormulaEvaluator::EvaluateFloat("Random()", nullptr);
        ASSERT_GE(none, 0.0f);
        ASSERT_LE(none, 1.0f);
        lowest = std::min(lowest, two);
        highest = std::max(highest, two);
    }
    // Draws spread over the range rather than sticking to one bound.
    EXPECT_LT(lowest, 3.0f);
    // An even spread over 2 to 10 puts about one draw in eight above 9, so 10000 draws missing
    // that band is practically impossible.
    EXPECT_GT(highest, 9.0f);
}

TEST(FormulaEvaluatorTest, TextIsParsedOnceAndKept) {
    // Starts from an empty cache, whatever earlier tests have parsed.
    FormulaEvaluator::ClearCache();
    const auto first = FormulaEvaluator::Cached("level * 2");
    // Compares the returned handles, so equal text must give the same parsed object, not an equal
    // copy.
    EXPECT_EQ(first, FormulaEvaluator::Cached("level * 2"));
    EXPECT_NE(first, FormulaEvaluator::Cached("level * 3"));
    // Cached throws on bad text, unlike the typed evaluate calls, which log and answer 0.
    EXPECT_THROW(FormulaEvaluator::Cached("1 +"), FormulaError);
    EXPECT_THROW(FormulaEvaluator::Cached("1 +"), FormulaError);  // the kept failure
}

TEST(FormulaEvaluatorTest, LockedModeGivesTheSameResults) {
    // The mode is static, so the last line must set it back to 1 for later tests. The checks in
    // between use EXPECT, which carries on after a mismatch; an ASSERT could return early and
    // leave the mode at 0.
    FormulaEvaluator::threadingMode = 0;
    const FormulaParameters parameters{{"x", std::int64_t{3}}};
    EXPECT_EQ(FormulaEvaluator::EvaluateInt("x * x + 1", &parameters), 10);
    EXPECT_EQ(FormulaEvaluator::EvaluateInt("x * missing", &parameters), 0);
    FormulaEvaluator::threadingMode = 1;
}

}  // namespace
