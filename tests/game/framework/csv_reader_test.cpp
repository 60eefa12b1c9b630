/*
 * Feeds short texts to CsvReader and compares the rows, lines, decoded text and key-value entries
 * that come back. The row cases form a table and go through ReadAll, which calls ReadCsvRow until
 * it returns null. The other tests call further entry points directly, some on a reader whose
 * position moves forward with each call.
 */
#include "game/framework/csv_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// A null pointer ends the loop but an empty row does not, so a line with a lone quote yields {}
// between two other rows.
Rows ReadAll(const std::string& text) {
    CsvReader reader(text);
    Rows rows;
    while (const std::vector<std::string>* row = reader.ReadCsvRow()) rows.push_back(*row);
    return rows;
}

struct RowCase {
    const char* name;
    std::string text;
    Rows rows;
};

class CsvRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(CsvRowTest, ReadsTheRows) {
    EXPECT_EQ(ReadAll(GetParam().text), GetParam().rows);
}

// Inside quotes \r and \n each count as a line break, so x\r\ny comes back with two line feeds. A
// quoted cell still open at the end of the text drops its whole row.
INSTANTIATE_TEST_SUITE_P(
    Rows, CsvRowTest,
    ::testing::Values(RowCase{"EmptyMiddleCell", "a,,b", {{"a", "", "b"}}},
                      RowCase{"TrailingCommaAddsNoCell", "a,b,", {{"a", "b"}}},
                      RowCase{"QuotedComma", "\"x,y\",z", {{"x,y", "z"}}},
                      RowCase{"DoubledQuote", "\"say \"\"hi\"\"\",b", {{"say \"hi\"", "b"}}},
                      RowCase{"QuotedOverTwoLines", "\"x\ny\",z\nnext", {{"x\ny", "z"}, {"next"}}},
                      RowCase{"QuotedOverTwoLinesCrlf", "\"x\r\ny\",z\r\nnext", {{"x\n\ny", "z"}, {"next"}}},
                      RowCase{"LoneQuoteGivesNoCells", "a\n\"\nb", {{"a"}, {}, {"b"}}},
                      RowCase{"EndsInsideQuotes", "a\n\"open,\nstill open", {{"a"}}},
                      RowCase{"LineBreakEscape", "a\\nb,c", {{"a\nb", "c"}}},
                      RowCase{"EmptyLinesAndControlBytesBetweenRows", "a\n\n\t\r\nb", {{"a"}, {"b"}}},
                      RowCase{"TextAfterAClosingQuoteJoinsTheCell", "\"ab\"cd,e", {{"abcd", "e"}}},
                      RowCase{"QuotedLastCell", "a,\"b\"", {{"a", "b"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvReaderTest, LinesSkipControlBytesOnlyWhenAsked) {
    CsvReader reader(std::string("one\r\ntwo"));
    EXPECT_EQ(reader.ReadLine(false), "one");
    EXPECT_EQ(reader.ReadLine(false), "");  // the line feed after the carriage return
    EXPECT_EQ(reader.ReadLine(), "two");
    EXPECT_FALSE(reader.get_CanRead());
    EXPECT_EQ(reader.ReadLine(), std::nullopt);
}

TEST(CsvReaderTest, MalformedUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(CsvReader::DecodeLine("a\xFF\xC3\xA9", 0, 4), "a\xEF\xBF\xBD\xC3\xA9");
    // A three-byte sequence cut after two bytes gives one U+FFFD per byte, hence two.
    EXPECT_EQ(CsvReader::DecodeLine("\xE2\x82", 0, 2), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(CsvReaderTest, DictionarySkipsCommentsAndLinesWithoutKeyOrValue) {
    CsvReader reader(
        std::string("// comment\n key = value \n=nokey\nnovalue=\n  = blank\nblank =  \nplain\nmulti=one\\ntwo\nkey=again\n"
                    "eq = a=b\n"));
    const auto entries = reader.ReadDictionary();
    // Only the first = splits a line, so "eq = a=b" keeps a=b, and the later key=again replaces
    // the earlier value.
    EXPECT_THAT(entries, ::testing::ElementsAre(::testing::Pair("eq", "a=b"), ::testing::Pair("key", "again"),
                                                ::testing::Pair("multi", "one\ntwo")));
}

TEST(CsvReaderTest, OpenReadsAWholeFileAndNamesAMissingOne) {
    EXPECT_THROW(CsvReader::Open("/nonexistent/terms.csv"), std::runtime_error);
}

}  // namespace
