#include "game/framework/localization.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/core/player_prefs.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::testing::LogCapture;

constexpr const char* kTable =
    "KEY,English,French,Japanese\n"
    "Play,Play,Jouer,プレイ\n"
    "Quit,Quit,,終了\n"
    "Only,Only\n"
    ",orphan,row\n"
    "Menu_Mobile,Menu (mobile),Menu (mobile),メニュー\n";

class LocalizationTest : public platform::testing::RuntimeTest {
protected:
    LocalizationTest() { Localization::Reset(); }
    ~LocalizationTest() override { Localization::Reset(); }
    void Load() { ASSERT_TRUE(Localization::LoadCsv(kTable)); }
    static void ExpectEveryRowFull() {
        for (const auto& [key, row] : Localization::get_Table()) {
            EXPECT_EQ(row.size(), Localization::get_Languages().size()) << key;
        }
    }
};

struct GetCase {
    const char* language;
    const char* key;
    const char* text;
};

class LocalizationGetTest : public LocalizationTest, public ::testing::WithParamInterface<GetCase> {};

TEST_P(LocalizationGetTest, GetsTheLanguagesText) {
    Load();
    Localization::set_Language(GetParam().language);
    EXPECT_EQ(Localization::Get(GetParam().key), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LocalizationGetTest,
    ::testing::Values(GetCase{"English", "Play", "Play"}, GetCase{"French", "Play", "Jouer"},
                      GetCase{"Japanese", "Play", "プレイ"},
                      GetCase{"French", "Quit", "Quit"},    // empty cell: first language
                      GetCase{"Japanese", "Only", "Only"},  // short row, filled with nothing
                      GetCase{"French", "Missing", "Missing"}));

TEST_F(LocalizationTest, AFreshLoadTakesTheStoredLanguageOrTheFirstColumn) {
    Load();
    EXPECT_EQ(Localization::get_Language(), "English");
    EXPECT_THAT(Localization::get_Languages(), ::testing::ElementsAre("English", "French", "Japanese"));
    Localization::Reset();
    platform::PlayerPrefs::SetString(Localization::kLanguageKey, "Japanese");
    Load();
    EXPECT_EQ(Localization::Get("Quit"), "終了");
    ExpectEveryRowFull();
    EXPECT_FALSE(Localization::get_Table().contains(Localization::kReservedKey));
    EXPECT_FALSE(Localization::get_Table().contains(""));
}

TEST_F(LocalizationTest, OverridesWinOverBothTablesAndAnEmptyOneRemovesIt) {
    Load();
    Localization::SetSingleTerm("Solo", "single");
    Localization::SetOverride("Play", "Go");
    Localization::SetOverride("Solo", "over");
    EXPECT_EQ(Localization::Get("Play"), "Go");
    EXPECT_EQ(Localization::Get("Solo"), "over");
    Localization::SetOverride("Play", "");
    EXPECT_EQ(Localization::Get("Play"), "Play");
    Localization::ClearOverrides();
    EXPECT_EQ(Localization::Get("Solo"), "single");
}

TEST_F(LocalizationTest, MergingANewColumnFillsOldRowsWithTheirFirstText) {
    Load();
    ASSERT_TRUE(Localization::LoadCsv("KEY,German,French\nPlay,Spielen\nNew,Neu,Nouveau\n", true));
    EXPECT_THAT(Localization::get_Languages(),
                ::testing::ElementsAre("English", "French", "Japanese", "German"));
    ExpectEveryRowFull();
    Localization::set_Language("German");
    EXPECT_EQ(Localization::Get("Play"), "Spielen");
    EXPECT_EQ(Localization::Get("Quit"), "Quit");  // grown with its first text
    Localization::set_Language("French");
    EXPECT_EQ(Localization::Get("Play"), "Jouer");  // a column the merged row did not carry stays
    EXPECT_EQ(Localization::Get("New"), "Nouveau");
}

TEST_F(LocalizationTest, AHeaderOfOneCellOrNoRowChangesNothing) {
    Load();
    for (const char* text : {"KEY\nPlay,x\n", "", "\n\n"}) {
        EXPECT_FALSE(Localization::LoadCsv(text, false)) << text;
        EXPECT_FALSE(Localization::LoadCsv(text, true)) << text;
    }
    EXPECT_EQ(Localization::get_Table().size(), 4u);
    EXPECT_EQ(Localization::Get("Play"), "Play");
}

TEST_F(LocalizationTest, ALineWithoutCellsEndsTheTable) {
    ASSERT_TRUE(Localization::LoadCsv("KEY,English\nA,a\n\"\nB,b\n"));
    EXPECT_TRUE(Localization::get_Table().contains("A"));
    EXPECT_FALSE(Localization::get_Table().contains("B"));
}

TEST_F(LocalizationTest, ADuplicateKeyKeepsTheLaterRowWithAWarning) {
    LogCapture log;
    ASSERT_TRUE(Localization::LoadCsv("KEY,English\nA,first\nA,second\n"));
    EXPECT_EQ(Localization::Get("A"), "second");
    EXPECT_TRUE(log.contains("'A'"));
}

TEST_F(LocalizationTest, HasKeyFindsTheVariantSuffix) {
    Load();
    EXPECT_TRUE(Localization::HasKey("Menu"));
    EXPECT_EQ(Localization::Get("Menu"), "Menu");
    EXPECT_TRUE(Localization::HasKey("Play"));
    EXPECT_FALSE(Localization::HasKey("Nothing"));
}

TEST_F(LocalizationTest, GetBeforeAnyLoadIsNoneWithAnError) {
    LogCapture log;
    EXPECT_EQ(Localization::Get("Play"), std::nullopt);
    EXPECT_TRUE(log.contains(std::string(Localization::kNotLoadedText) + "Play"));
    EXPECT_EQ(Localization::Get(""), std::nullopt);
}

TEST_F(LocalizationTest, AnUnknownLanguageFallsBackToTheFirstColumnWithAWarning) {
    platform::PlayerPrefs::SetString(Localization::kLanguageKey, "Klingon");
    LogCapture log;
    Load();
    EXPECT_EQ(Localization::Get("Play"), "Play");
    EXPECT_TRUE(log.contains(std::string(Localization::kUnknownLanguageText) + "Klingon"));
    EXPECT_EQ(Localization::get_Language(), "English");
}

TEST_F(LocalizationTest, SetTermAddsALanguageAndGrowsEveryRow) {
    Load();
    Localization::SetTerm("Korean", "Play", "플레이");
    Localization::SetTerm("French", "Fresh", "Frais");
    ExpectEveryRowFull();
    Localization::set_Language("Korean");
    EXPECT_EQ(Localization::Get("Play"), "플레이");
    EXPECT_EQ(Localization::Get("Quit"), "Quit");
    Localization::set_Language("English");
    EXPECT_EQ(Localization::Get("Fresh"),
              "Frais");  // a new key starts from the text in every column's fallback
}

TEST_F(LocalizationTest, SingleTableServesKeysTheMultiTableLacks) {
    Load();
    Localization::SetSingleTableFromBytes("Pirate", "Play = Arr\nSail=Sail ho\n");
    EXPECT_EQ(Localization::get_Language(), "Pirate");
    EXPECT_THAT(Localization::get_Languages(), ::testing::ElementsAre("Pirate"));
    EXPECT_EQ(Localization::Get("Sail"), "Sail ho");
    EXPECT_EQ(Localization::Get("Play"), "Play");  // column 0 of the multi table still answers
}

TEST_F(LocalizationTest, FormatAndFindKeys) {
    ASSERT_TRUE(Localization::LoadCsv("KEY,English\nWelcome,\"Welcome, {0}! ({1})\"\nMenu_A,a\nMenu_B,b\n"));
    EXPECT_EQ(Localization::Format("Welcome", {"Ann", 3}), "Welcome, Ann! (3)");
    EXPECT_THAT(Localization::FindKeys("^Menu_"), ::testing::ElementsAre("Menu_A", "Menu_B"));
    EXPECT_THROW(Localization::FindKeys("("), std::regex_error);
}

TEST_F(LocalizationTest, TheLanguageHookRunsOnceAndALoadFromItMerges) {
    Load();
    int calls = 0;
    Localization::languageChanged = [&] {
        ++calls;
        Localization::LoadCsv("KEY,German\nPlay,Spielen\n", false);  // merges while notifying
    };
    ASSERT_TRUE(Localization::LoadCsv("KEY,English\nExtra,extra\n", true));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Localization::get_Table().contains("Play"));
    EXPECT_THAT(Localization::get_Languages(), ::testing::Contains("German"));
    ExpectEveryRowFull();
}

TEST_F(LocalizationTest, RightToLeftRowsBeyondTheirLengthGoThroughTheHookWithItsOptions) {
    ASSERT_TRUE(Localization::LoadCsv("KEY,English,Arabic\nHello,hello\n"));
    Localization::set_Table(Localization::Table{{"Hello", {"hello"}}});
    Localization::set_Language("Arabic");
    bool first = false, second = true;
    Localization::rightToLeftFix = [&](const std::string& text, bool a, bool b) {
        first = a;
        second = b;
        return "<" + text + ">";
    };
    Localization::textFilter = [](const std::string& text) { return text + "!"; };
    EXPECT_EQ(Localization::Get("Hello"), "<hello>!");
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
}

}  // namespace
