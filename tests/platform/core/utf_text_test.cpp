/*
 * Converts text between UTF-8 and UTF-16 and checks the result for valid, malformed and cut input.
 * The converters return an empty optional for malformed text, whereas the length count and the
 * replacing function still give an answer for it.
 */
#include "platform/core/utf_text.h"

#include <gtest/gtest.h>

namespace {

using platform::IsValidUtf8;
using platform::Utf16Length;
using platform::Utf16ToUtf8;
using platform::Utf8ToUtf16;

TEST(UtfTextTest, RoundTripsEveryPlane) {
    const std::string texts[] = {"", "plain", "é", "名前", "\U0001F600", "a\U00010000z\U0010FFFF"};
    for (const std::string& text : texts) {
        const auto units = Utf8ToUtf16(text);
        ASSERT_TRUE(units) << text;
        EXPECT_EQ(Utf16ToUtf8(*units), text);
    }
    // U+1F600 less 0x10000 is 0xF600; its upper ten bits, 0x3D, give D83D and its lower ten,
    // 0x200, give DE00.
    EXPECT_EQ(*Utf8ToUtf16("\U0001F600"), std::u16string(u"\xD83D\xDE00"));
    // The explicit length keeps the embedded NUL, at which a plain literal would end.
    EXPECT_EQ(Utf8ToUtf16(std::string("a\0b", 3))->size(), 3u);
}

TEST(UtfTextTest, MalformedInputConvertsToNothing) {
    const std::string bad[] = {
        "\xff",              // never a UTF-8 byte
        "\xc3",              // cut short
        "\xc3\x28",          // bad continuation
        "\xc0\xaf",          // overlong
        "\xed\xa0\x80",      // an encoded surrogate
        "\xf4\x90\x80\x80",  // above U+10FFFF
    };
    for (const std::string& text : bad) {
        EXPECT_FALSE(Utf8ToUtf16(text));
        EXPECT_FALSE(IsValidUtf8(text));
    }
    EXPECT_FALSE(Utf16ToUtf8(u"\xD83D"));
    EXPECT_FALSE(Utf16ToUtf8(u"\xDE00x"));
    // A high surrogate must be followed by a low one, not merely by another unit.
    EXPECT_FALSE(Utf16ToUtf8(u"\xD83Dx"));
}

TEST(UtfTextTest, Utf16LengthCountsUnitsAndBytesOfMalformedText) {
    EXPECT_EQ(Utf16Length(""), 0u);
    EXPECT_EQ(Utf16Length("plain"), 5u);
    EXPECT_EQ(Utf16Length("名前"), 2u);
    EXPECT_EQ(Utf16Length("a\U0001F600"), 3u);  // a surrogate pair
    EXPECT_EQ(Utf16Length("ab\xc3"), 3u);
}

TEST(UtfTextTest, InvalidSequencesAreReplacedOnePerMaximalSubpart) {
    EXPECT_EQ(platform::ReplaceInvalidUtf8("a\xC3\xA9"), "a\xC3\xA9");
    EXPECT_EQ(platform::ReplaceInvalidUtf8("\xFF"), "\xEF\xBF\xBD");
    EXPECT_EQ(platform::ReplaceInvalidUtf8("\xE2\x82"), "\xEF\xBF\xBD") << "one for a cut sequence";
    // The literal is split because A is a hex digit and would otherwise be read as part of the
    // \x82 escape.
    EXPECT_EQ(platform::ReplaceInvalidUtf8("\xE2\x82"
                                           "A"),
              "\xEF\xBF\xBD"
              "A");
    EXPECT_EQ(platform::ReplaceInvalidUtf8("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD")
        << "a surrogate is three bad bytes";
}

}  // namespace
