// The JSON parse every data record and host message goes through: values as picojson gives them,
// malformed texts refused with a reason, and nesting bounded without recursion.
#include "base/json_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct JsonCase {
    const char* text;
    const char* serialized;  // the parsed value written back; null: refused
};

// Folds both outcomes into one string. An empty reason means success; no serialized JSON value
// starts with the refusal prefix, so the two can't be confused.
std::string parsed(const std::string& text) {
    picojson::value document;
    const std::string reason = BattleCore::parseJson(text.data(), text.size(), document);
    return reason.empty() ? document.serialize() : "refused: " + reason;
}

TEST(JsonText, ParsesValuesAndRefusesMalformedTexts) {
    // Accepted cases also fix the lenient spots: leading zeros pass, the last of two equal keys
    // wins, and text after the first value is ignored. Escapes become UTF-8, a surrogate pair
    // forming one character of four bytes, while either half alone is refused.
    const JsonCase cases[] = {
        {R"( {"a": [1, 2.5, -3e2, true, false, null], "b": {}} )", R"({"a":[1,2.5,-300,true,false,null],"b":{}})"},
        {R"(["\"\\\/\b\f\n\r\t"])", R"(["\"\\\/\b\f\n\r\t"])"},
        {R"(["\u00e9\u20ac\ud83d\ude00"])", "[\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\"]"},
        {R"({"k": 1, "k": 2})", R"({"k":2})"},
        {"[1] trailing text is not read", "[1]"},
        {"01", "1"},
        {"[]", "[]"},
        {"", nullptr},
        {"   ", nullptr},
        {"[1,]", nullptr},
        {"[1 2]", nullptr},
        {R"({"a" 1})", nullptr},
        {R"({1: 2})", nullptr},
        {R"({"a": 1,})", nullptr},
        {"[.5]", nullptr},
        {"[-]", nullptr},
        {"[1e]", nullptr},
        {"[1e999]", nullptr},
        {"[tru]", nullptr},
        {"[\"open", nullptr},
        {"[\"a\nb\"]", nullptr},
        {R"(["\x"])", nullptr},
        {R"(["\ude00"])", nullptr},
        {R"(["\ud83d"])", nullptr},
        {R"(["\u12G4"])", nullptr},
        {"[1", nullptr},
    };
    for (const JsonCase& c : cases) {
        const std::string result = parsed(c.text);
        if (c.serialized) {
            EXPECT_EQ(result, c.serialized) << c.text;
        } else {
            // Finding the prefix at position 0 is a starts-with test; the wording of the reason is
            // left open here.
            EXPECT_EQ(result.rfind("refused: ", 0), 0u) << c.text << " gave " << result;
        }
    }
    EXPECT_EQ(parsed("[1e999]"), "refused: a number is out of range");
    // The explicit length keeps the zero byte and the bracket after it; a plain C string would end
    // at "[".
    EXPECT_EQ(parsed(std::string("[\0]", 3)).rfind("refused: ", 0), 0u) << "a zero byte";
    picojson::value document;
    EXPECT_EQ(BattleCore::parseJson(nullptr, 5, document).empty(), false);
}

// Wraps a 0 in the given number of levels: depth 2 gives [[0]] or {"a": {"a": 0}}. The text is
// well formed, so depth alone can cause a refusal.
std::string nested(size_t depth, bool objects) {
    std::string text;
    for (size_t i = 0; i < depth; ++i) text += objects ? "{\"a\": " : "[";
    text += "0";
    for (size_t i = 0; i < depth; ++i) text += objects ? "}" : "]";
    return text;
}

TEST(JsonText, NestingIsBoundedWithoutRecursion) {
    for (bool objects : {false, true}) {
        EXPECT_EQ(parsed(nested(BattleCore::kJsonMaxDepth, objects)).rfind("refused", 0), std::string::npos);
        // 65 tests the edge, and 100000 is deep enough to endanger the stack of a parser that
        // recursed per level.
        for (size_t depth : {BattleCore::kJsonMaxDepth + 1, size_t{100}, size_t{100000}}) {
            EXPECT_EQ(parsed(nested(depth, objects)),
                      "refused: arrays and objects nest deeper than 64 levels")
                << depth << (objects ? " objects" : " arrays");
        }
    }
}

}  // namespace
