// The rows of the master-data tables and the definitions built from them, through the parser and the
// table fill the loader runs.

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/catalog_item_row.h"
#include "game/data/data_loader.h"
#include "game/data/game_parameters.h"
#include "game/data/master_data_store.h"
#include "game/data/parameter_row.h"
#include "game/data/resource_cache.h"
#include "platform/core/document_error.h"
#include "tests/platform/core/log_capture.h"

namespace {

using platform::LogType;
using platform::testing::LogCapture;

// Runs a JSON text through the parser and then the table fill. Row picks the columns to read,
// while the table's value type decides which definitions may enter. The table is not cleared
// first, so a second call merges into what the first one left. Parse and conversion failures reach
// the caller as exceptions, and the name is what those messages print, as in "Cards[0].power".
template <class Row, class K, class V>
void Fill(std::string_view text, MasterTable<K, V>& table, std::string_view name = "Table") {
    DataLoader::FillTable(DataLoader::ParseRows<Row>(text, name), table);
}

// Builds a single definition from one row object by putting it in the brackets the parser demands.
// The table here is keyed by an int, so this suits only definitions with an integer key. The size
// check is an EXPECT because an ASSERT cannot be used in a function that returns a value; an empty
// table therefore gives null.
template <class Row, class V>
std::shared_ptr<V> One(std::string_view rowJson) {
    MasterTable<std::int32_t, V> table;
    Fill<Row>("[" + std::string(rowJson) + "]", table);
    EXPECT_EQ(table.size(), 1u);
    return table.empty() ? nullptr : table.begin()->second;
}

// The store and the resource cache are shared by the whole process, and several tests below fill
// them directly. Resetting them around each test keeps rows and sprites from leaking into the next
// one.
class MasterDataRowsTest : public ::testing::Test {
protected:
    void SetUp() override { MasterDataStore::ResetInstance(); }
    void TearDown() override {
        MasterDataStore::ResetInstance();
        ResourceCache::Reset();
    }
};

// --- Rows: parameters -----------------------------------------------------------------------------

// Numbers read the same under a comma-decimal locale, the C one where the machine has it.
class CommaLocale {
public:
    // Only the decimal point is overridden; the rest keeps the classic behaviour.
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // Two locales have to change, because a C++ locale built from a loose facet has no name and so
    // cannot be relied on to switch the C one. std::locale::global returns the locale it replaces,
    // which is kept for the destructor. The new locale owns the facet, so nothing here deletes it.
    // The loop stops at the first name the machine knows; if it knows none, only the C++ side uses
    // a comma.
    CommaLocale() : previous_(std::locale::global(std::locale(std::locale::classic(), new Comma))) {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"}) {
            if (std::setlocale(LC_NUMERIC, name)) break;
        }
    }
    // Puts both locales back even when a failed ASSERT leaves the test early, since later tests in
    // the same process would otherwise read numbers with a comma.
    ~CommaLocale() {
        std::setlocale(LC_NUMERIC, "C");
        std::locale::global(previous_);
    }

private:
    std::locale previous_;
};

// One row for each outcome: a float list with a bad entry in the middle, a float list with nothing
// readable, a string list holding number-like text, and a kind that no table takes.
constexpr const char* kParameters = R"([
  {"key": "RewardFactor", "group": 0, "kind": "float", "values": ["1.5", "x", "2"]},
  {"key": "Empty", "group": 0, "kind": "float", "values": ["none"]},
  {"key": "Welcome", "group": 0, "kind": "string", "values": ["hello", "1.5"]},
  {"key": "Colour", "group": 0, "kind": "colour", "values": ["red"]}
])";

TEST_F(MasterDataRowsTest, ParameterRowsFillOnlyTheTableOfTheirKind) {
    // Has to be in place before the fills, as the texts become numbers there. A locale-dependent
    // read of "1.5" would stop at the dot and give 1.
    const CommaLocale comma;
    MasterTable<std::string, MasterParam<float>> numbers;
    MasterTable<std::string, MasterParam<std::string>> texts;
    Fill<ParameterRow>(kParameters, numbers);
    Fill<ParameterRow>(kParameters, texts);

    // Two entries, not one: a float row whose values are all unreadable still gets its entry, with
    // an empty list. This is an ASSERT because the indexing below throws on a missing key.
    ASSERT_EQ(numbers.size(), 2u);
    // The unreadable "x" is dropped rather than read as 0, so "2" moves up to index 1.
    EXPECT_EQ(numbers["RewardFactor"]->get_Values(), (std::vector<float>{1.5f, 2.0f}));
    EXPECT_FLOAT_EQ(numbers["RewardFactor"]->GetFirst(), 1.5f);
    EXPECT_TRUE(numbers["Empty"]->get_Values().empty());
    EXPECT_THROW(numbers["Empty"]->GetFirst(), std::out_of_range);

    ASSERT_EQ(texts.size(), 1u);
    // In a string parameter "1.5" stays text.
    EXPECT_EQ(texts["Welcome"]->get_Values(), (std::vector<std::string>{"hello", "1.5"}));
    EXPECT_FALSE(numbers.ContainsKey("Colour") || texts.ContainsKey("Colour"));
    // Unlike std::map, indexing a missing key throws instead of adding an entry, so code that is
    // unsure must ask ContainsKey first.
    EXPECT_THROW(numbers["Colour"], std::out_of_range);
}

// Downloaded rows may hold any float text; reading one as an int stays defined.
TEST_F(MasterDataRowsTest, AnIntReadOfAParameterTruncatesAndKeepsEveryFloatInRange) {
    MasterTable<std::string, MasterParam<float>> numbers;
    Fill<ParameterRow>(R"([
      {"key": "Nan", "group": 0, "kind": "float", "values": ["nan"]},
      {"key": "Inf", "group": 0, "kind": "float", "values": ["inf"]},
      {"key": "MinusInf", "group": 0, "kind": "float", "values": ["-inf"]},
      {"key": "Huge", "group": 0, "kind": "float", "values": ["3e9"]},
      {"key": "Fraction", "group": 0, "kind": "float", "values": ["2.9"]},
      {"key": "MinusFraction", "group": 0, "kind": "float", "values": ["-2.9"]},
      {"key": "Empty", "group": 0, "kind": "float", "values": ["none"]}
    ])", numbers);
    // Converting a float outside the int range is undefined in C++, so such values are clamped:
    // 3e9 is above 2147483647 and gives that maximum. NaN has no nearest int and gives 0.
    // Fractions go toward zero, so -2.9 gives -2 where rounding down would give -3. The minimum is
    // written as a subtraction because 2147483648 does not fit an int literal.
    const struct {
        const char* key;
        int value;
    } cases[] = {{"Nan", 0},       {"Inf", 2147483647},   {"MinusInf", -2147483647 - 1}, {"Huge", 2147483647},
                 {"Fraction", 2},  {"MinusFraction", -2}, {"Empty", 0},                  {"Missing", 0}};
    // The key is tested first because indexing would throw for "Missing". A null parameter then
    // reads as 0, just like one with an empty list.
    for (const auto& c : cases)
        EXPECT_EQ(FirstIntValue(numbers.ContainsKey(c.key) ? numbers[c.key] : nullptr), c.value) << c.key;
}

// --- Rows: formulas --------------------------------------------------------------------------------

TEST_F(MasterDataRowsTest, FormulaRowsBuildTheirKindAndEvaluateWithItsParameter) {
    MasterTable<std::int32_t, FormulaDefinition> formulas;
    Fill<FormulaRow>(R"([{"kind": "level", "id": 1, "values": ["level * 10 + 5", "ignored"]},
                         {"kind": "rarity", "id": 2, "values": ["rarity * rarity"]},
                         {"kind": "unknown", "id": 3, "values": ["1"]},
                         {"kind": "", "id": 4, "values": []}])",
                     formulas);
    // Rows 3 and 4 are skipped without an error because their kind is not known. Row 4 also has no
    // values, which does not matter for a row that is skipped; for a known kind it is an error, as
    // the next test shows.
    ASSERT_EQ(formulas.size(), 2u);
    EXPECT_STREQ(formulas[1]->GetTypeName(), "LevelFormula");
    EXPECT_EQ(formulas[1]->Formula, "level * 10 + 5");
    // 3 * 10 + 5 = 35, so only the first entry of the values is evaluated and "ignored" plays no
    // part.
    EXPECT_FLOAT_EQ(formulas[1]->Evaluate(3), 35.0f);
    EXPECT_FLOAT_EQ(formulas[2]->Evaluate(4), 16.0f);

    // A formula reading the other kind's parameter does not evaluate: 0 and one error line.
    const RarityFormula wrong({"level + 1"}, 9);
    // Opened just before the evaluation, so that the count of one belongs to that call alone.
    LogCapture log;
    EXPECT_EQ(wrong.Evaluate(2), 0.0f);
    EXPECT_EQ(log.count(LogType::Error), 1u);
    EXPECT_TRUE(log.contains("level + 1"));
}

// The first row is valid and the second is not, so an empty table at the end shows that no
// definition is stored before the whole set has been built. Rows are counted from zero, which
// makes the failing one "row 1".
TEST_F(MasterDataRowsTest, AFormulaOfAKnownKindWithoutValuesFailsTheTableNamingTheRow) {
    MasterTable<std::int32_t, FormulaDefinition> formulas;
    try {
        Fill<FormulaRow>(R"([{"kind": "level", "id": 1, "values": ["level"]},
                             {"kind": "rarity", "id": 9, "values": []}])",
                         formulas);
        FAIL() << "no error";
    } catch (const MasterDataError& error) {
        EXPECT_NE(std::string(error.what()).find("row 1"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("'values'"), std::string::npos) << error.what();
    }
    // The table is left as it was: no half-filled table.
    EXPECT_TRUE(formulas.empty());
}

// --- Rows: the parse and the fill ------------------------------------------------------------------

TEST_F(MasterDataRowsTest, ALaterRowWithTheSameKeyWinsInItsPlace) {
    MasterTable<std::int32_t, TipDefinition> tips;
    Fill<TipRow>(R"([{"id": 1, "text": "a"}, {"id": 2, "text": "b"}, {"id": 1, "text": "c"}])", tips);
    // The rows come as 1, 2, 1. The third replaces the text of key 1 but takes over its slot, so
    // the order stays 1 ("c"), 2 ("b").
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(tips[1]->Text, "c");
    EXPECT_EQ(tips.begin()->first, 1);  // insertion order kept

    // Without clearing, earlier entries stay and equal keys are replaced.
    Fill<TipRow>(R"([{"id": 2, "text": "d"}, {"id": 3, "text": "e"}])", tips);
    // The table now holds 1 "c", 2 "d" and 3 "e": one entry untouched, one replaced, one added.
    EXPECT_EQ(tips.size(), 3u);
    EXPECT_EQ(tips[2]->Text, "d");
    EXPECT_EQ(tips[1]->Text, "c");
}

struct DamagedText {
    const char* text;
    // A fragment looked for inside the message, not the whole message.
    const char* named;  // what the error names
};

// Does not derive from the fixture above, so the store is not reset around these cases; they fill
// only a local table.
class DamagedTables : public ::testing::TestWithParam<DamagedText> {};

TEST_P(DamagedTables, FailWithTheTableRowAndColumn) {
    MasterTable<std::int32_t, CardDefinition> cards;
    // Catches the common base class, so the cases need not agree on the exception type, only on
    // what the message names.
    try {
        Fill<CardRow>(GetParam().text, cards, "Cards");
        FAIL() << "no error for " << GetParam().text;
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().named), std::string::npos) << error.what();
    }
    // Holds even for the cases whose first row is valid.
    EXPECT_TRUE(cards.empty());
}

// Messages locate the fault either as "row 1: column ..." or as a path like "Cards[0].rarity",
// both counting from zero. A fraction is refused in the integer power column instead of being
// truncated. A null name is an error, although a name left out keeps its default. The last two
// cases fail for the text as a whole, so no row is named.
INSTANTIATE_TEST_SUITE_P(
    Rows, DamagedTables,
    ::testing::Values(DamagedText{R"([{"id": 1, "cardType": "Attack"}, {"id": 2, "cardType": "Atack"}])",
                                  "row 1: column 'cardType': 'Atack' is not a CardType name"},
                      DamagedText{R"([{"id": 1, "cardType": "Attack", "rarity": "high"}])",
                                  "Cards[0].rarity"},
                      DamagedText{R"([{"id": 1, "cardType": "Attack", "power": 1.5}])", "Cards[0].power"},
                      DamagedText{R"([{"id": 1, "cardType": "Attack", "name": null}])", "Cards[0].name"},
                      DamagedText{R"([{"id": 1, "cardType": "Attack"}, 7])", "Cards[1]"},
                      DamagedText{R"({"id": 1})", "the text is not an array"},
                      DamagedText{R"([{"id": 1,)", "the text is not JSON"}));

TEST_F(MasterDataRowsTest, MissingAndUnknownMembersKeepTheirDefaults) {
    // "colour" is no column of the row and is ignored, while power and name are absent and keep 0
    // and the empty string.
    const auto card = One<CardRow, CardDefinition>(R"({"id": 5, "cardType": "Defense", "colour": "red"})");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Id, 5);
    EXPECT_EQ(card->Power, 0);
    EXPECT_EQ(card->Name, "");
}

// --- Conversions: enumerations, flags, percentages -------------------------------------------------

TEST_F(MasterDataRowsTest, AFighterWhoseClassIsNotAClassGetsClassZeroAndOneWarning) {
    // Must exist before the row is built, because the warning is written during the fill and not
    // when the field is read.
    LogCapture log;
    const auto fighter = One<FighterRow, FighterDefinition>(
        R"({"id": 3, "key": "oden", "fighterClass": "Wizard", "isPlayable": " TRUE ", "statListA": [1.5, 2]})");
    ASSERT_TRUE(fighter);
    // An unknown class does not fail the table, unlike an unknown card type: the fighter is built
    // and stays usable with the None class.
    EXPECT_EQ(fighter->FighterClass, FighterClass::None);
    EXPECT_TRUE(fighter->IsPlayable);
    EXPECT_EQ(fighter->StatListA, (std::vector<float>{1.5f, 2.0f}));
    ASSERT_EQ(log.count(LogType::Warning), 1u);
    EXPECT_TRUE(log.contains("'Wizard'"));
    // The warning names the fighter by its key as well as the bad text, so the row can be found.
    EXPECT_TRUE(log.contains("oden"));
}

TEST_F(MasterDataRowsTest, GuardedEnumerationsGiveZeroForUnknownNames) {
    LogCapture log;
    // The extra parentheses keep the macro from splitting its arguments at the comma between the
    // template parameters.
    EXPECT_EQ((One<AchievementRow, AchievementDefinition>(R"({"key": 1, "type": "Legendary"})")->Type),
              AchievementType::None);
    EXPECT_EQ((One<AchievementRow, AchievementDefinition>(R"({"key": 1, "type": "Single"})")->Type),
              AchievementType::Single);
    EXPECT_EQ((One<CatalogLinkRow, CatalogLinkDefinition>(R"({"id": 1, "kind": "Teleport"})")->Kind),
              CatalogLinkKind::None);
    EXPECT_EQ((One<EnumEntryRow, EnumEntryDefinition>(R"({"id": 1, "value": "Legend"})")->Value),
              EntryKind::None);
    EXPECT_EQ((One<EnumEntryRow, EnumEntryDefinition>(R"({"id": 1, "value": "Pro"})")->Value),
              EntryKind::Pro);
    // These columns fall back to None silently, where the fighter class leaves a warning.
    EXPECT_EQ(log.entries().size(), 0u);
}

struct FlagCase {
    const char* text;
    bool expected;
};

class Flags : public ::testing::TestWithParam<FlagCase> {};

// Blanks around the text and letter case do not matter, but the word must be "true". "1", "yes"
// and the empty text give false without any error, so a mistyped flag goes unnoticed.
TEST_P(Flags, ReadAsTheStandardBooleanText) {
    EXPECT_EQ(MasterDataConvert::Flag(GetParam().text), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Conversions, Flags,
                         ::testing::Values(FlagCase{"true", true}, FlagCase{"False", false},
                                           FlagCase{" TRUE ", true}, FlagCase{"1", false},
                                           FlagCase{"yes", false}, FlagCase{"", false}));

// --- Fighter definitions ---------------------------------------------------------------------------

TEST_F(MasterDataRowsTest, AClassRowKeepsItsPercentagesAsFractions) {
    const auto fighterClass = One<FighterClassRow, FighterClassDefinition>(
        R"({"id": 1, "name": "Striker", "statA": 25, "statB": 50, "statC": 75, "statD": 100})");
    ASSERT_TRUE(fighterClass);
    // The enumeration value comes from the name column, not from the id.
    EXPECT_EQ(fighterClass->ClassValue, FighterClass::Striker);
    // The column holds 25 and the field 0.25; GetStatPercent scales back, so index 2 gives 75.
    // Code that reads Stats directly must expect fractions.
    EXPECT_FLOAT_EQ(fighterClass->Stats[0], 0.25f);
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(fighterClass->GetStatPercent(i), 25.0f * static_cast<float>(i + 1));
    // Valid indexes are 0 to 3.
    EXPECT_THROW(fighterClass->GetStatPercent(4), std::out_of_range);
}

TEST_F(MasterDataRowsTest, AFightersClassIconsComeThroughTheClassTable) {
    // Goes into the shared store and not a local table, because the icon getters receive only a
    // fighter and look its class up there.
    Fill<FighterClassRow>(
        R"([{"id": 2, "name": "Grappler", "iconName": "class_g", "secondIconName": "class_g2"}])",
        MasterDataStore::Instance().FighterClasses);
    ResourceCache::LoadSprites({"class_g", "class_g2"});
    const auto grappler =
        One<FighterRow, FighterDefinition>(R"({"id": 1, "key": "mira", "fighterClass": "Grappler"})");
    EXPECT_EQ(FighterClassDefinition::GetIconForFighter(*grappler), "class_g");
    EXPECT_EQ(FighterClassDefinition::GetSecondIconForFighter(*grappler), "class_g2");
    const auto striker =
        One<FighterRow, FighterDefinition>(R"({"id": 2, "key": "kai", "fighterClass": "Striker"})");
    // Striker is a valid class name, but the store has no row for it, so the lookup throws instead
    // of giving an empty icon.
    EXPECT_THROW(FighterClassDefinition::GetIconForFighter(*striker), std::out_of_range);
}

struct FormatCase {
    float amount;
    // A plain int, so that a case can use a number without a matching display, such as 5.
    int bonusKind;
    const char* expected;
};

class FormatValues : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatValues, ShowTheAmountAsTheBonusKindDoes) {
    MasteryRow row;
    row.nodeKind = "Stat";
    row.target = "Main";
    row.stat = "Power";
    row.bonusKind = "Flat";
    MasteryDefinition mastery(row);
    // Overwritten after construction because the row column takes a name, while the cases need
    // bare numbers.
    mastery.BonusKind = static_cast<BonusKind>(GetParam().bonusKind);
    EXPECT_EQ(mastery.FormatValue(GetParam().amount), GetParam().expected);
}

// Kind 2 treats the amount as a multiplier and shows its distance from 1: 1.25 gives (1.25 - 1) *
// 100 = "+25%" and 0.8 gives "-20%". Kinds 0, 1 and 3 show the amount itself without trailing
// zeros, adding a plus to positive ones. Kind 5 yields the sign alone.
INSTANTIATE_TEST_SUITE_P(Fighters, FormatValues,
                         ::testing::Values(FormatCase{1.25f, 2, "+25%"}, FormatCase{1.25f, 0, "+1.25"},
                                           FormatCase{1.25f, 5, "+"}, FormatCase{0.8f, 2, "-20%"},
                                           FormatCase{3.0f, 1, "+3"}, FormatCase{-2.5f, 3, "-2.5"},
                                           FormatCase{1.0f, 0, "+1"}));

TEST_F(MasterDataRowsTest, MasteryIconsComeFromTheResourceCacheOnce) {
    const auto mastery = One<MasteryRow, MasteryDefinition>(
        R"({"id": 11, "nodeKind": "Skill", "target": "Option", "stat": "SpecialPower", "bonusKind": "Count",
            "prerequisites": [3, 4], "iconName": "mastery_11", "enabled": "true"})");
    ASSERT_TRUE(mastery);
    EXPECT_EQ(mastery->Stat, StatType::SpecialPower);
    // Pins the number behind the name, which would shift if an enumerator were added before it
    // without an explicit value.
    EXPECT_EQ(static_cast<int>(mastery->Stat), 52);
    EXPECT_EQ(mastery->Target, MasteryTarget::Option);
    EXPECT_EQ(mastery->Prerequisites, (std::vector<std::int32_t>{3, 4}));
    // Loading the sprite after the definition was built is early enough, because the icon is
    // fetched on the first GetIcon call.
    ResourceCache::LoadSprites({"mastery_11"});
    EXPECT_EQ(mastery->GetIcon(), "mastery_11");
    // With the cache emptied, the second call can only succeed from the icon the definition kept
    // for itself.
    ResourceCache::Reset();
    EXPECT_EQ(mastery->GetIcon(), "mastery_11");  // kept
}

// --- Card and item definitions ---------------------------------------------------------------------

TEST_F(MasterDataRowsTest, CardsKeepTheirRarityTwiceAndNameTheirType) {
    const auto card = One<CardRow, CardDefinition>(
        R"({"id": 4, "name": "Jab", "battleCardId": 104, "rarity": 3, "cardType": "Support",
            "isStarterCard": "True", "secondFlag": "nope"})");
    ASSERT_TRUE(card);
    // The single rarity column fills both fields, so a change to one at run time does not carry
    // over to the other by itself.
    EXPECT_EQ(card->BaseRarity, 3);
    EXPECT_EQ(card->Rarity, 3);
    EXPECT_EQ(card->BattleCardId, 104);
    // The type name is lower case, unlike the "Support" in the column.
    EXPECT_EQ(card->GetTypeName(), "support");
    EXPECT_TRUE(card->IsStarterCard);
    EXPECT_FALSE(card->SecondFlag);
}

TEST_F(MasterDataRowsTest, ADeckPresetHoldsNineIdsZerosIncluded) {
    const auto deck = One<DeckPresetRow, DeckPresetDefinition>(
        R"({"id": 1, "card1": 1, "card2": 2, "card3": 3, "card5": 4, "card9": 1})");
    ASSERT_TRUE(deck);
    // A column that is left out gives 0 in its own slot, so the list always has nine entries and
    // positions keep their meaning: card5 stays at index 4 behind the 0 of card4. Repeated ids are
    // kept too, as with 1 here.
    EXPECT_EQ(deck->CardIds, (std::vector<std::int32_t>{1, 2, 3, 0, 4, 0, 0, 0, 1}));
}

TEST_F(MasterDataRowsTest, ACatalogRangeExcludesBothBounds) {
    const auto range =
        One<CatalogRangeRow, CatalogRangeDefinition>(R"({"id": 1, "lowerBound": 10, "upperBound": 20})");
    ASSERT_TRUE(range);
    std::vector<int> matched;
    // Runs past both bounds, so the values 10 and 20 themselves are tried and shown not to match.
    for (int n = 5; n <= 25; ++n) {
        if (range->Matches(n)) matched.push_back(n);
    }
    EXPECT_EQ(matched, (std::vector<int>{11, 12, 13, 14, 15, 16, 17, 18, 19}));
}

TEST_F(MasterDataRowsTest, AnEquipmentCategoryParsesWithoutTheRemovedText) {
    // The "Type_" prefix is cut before the name is looked up, and a name without it, like
    // "Currency" below, parses as well.
    EXPECT_EQ((One<EquipmentRow, EquipmentDefinition>(R"({"id": 1, "category": "Type_Armor"})")->Category),
              EquipmentCategory::Armor);
    EXPECT_EQ((One<EquipmentRow, EquipmentDefinition>(R"({"id": 1, "category": "Currency"})")->Category),
              EquipmentCategory::Currency);
    MasterTable<std::int32_t, EquipmentDefinition> equipment;
    // This column has no fallback: an unknown name fails the table even after the prefix is cut.
    EXPECT_THROW(Fill<EquipmentRow>(R"([{"id": 1, "category": "Type_Hat"}])", equipment), MasterDataError);
}

TEST_F(MasterDataRowsTest, AnAchievementKeepsTitleGameCenterIdAndDescriptionFromTheirColumns) {
    // The table is keyed by the integer key column, while the id is a text of its own. Each column
    // has a different value, so swapped fields would show.
    const auto achievement = One<AchievementRow, AchievementDefinition>(
        R"({"id": "ach.win", "key": 1, "title": "Win", "description": "Win a fight", "gameCenterId": "gc.win"})");
    ASSERT_TRUE(achievement);
    EXPECT_EQ(achievement->Id, "ach.win");
    EXPECT_EQ(achievement->Title, "Win");
    EXPECT_EQ(achievement->Description, "Win a fight");
    EXPECT_EQ(achievement->GameCenterId, "gc.win");
}

TEST_F(MasterDataRowsTest, CatalogEntriesFindTheirItemOrLogTheMissingId) {
    // The lookups below search the shared store, so the items must be there before GetCatalogItem
    // is called. The "coins" row shows that the other columns may be left out.
    Fill<CatalogItemRow>(R"([{"itemId": "gems", "typeCode": "3", "amount": 10}, {"itemId": "coins"}])",
                         MasterDataStore::Instance().CatalogItems);
    const auto link = One<CatalogLinkRow, CatalogLinkDefinition>(R"({"id": 1, "catalogItemId": "gems"})");
    const auto item = link->GetCatalogItem();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->get_TypeCode(), "3");
    EXPECT_EQ(item->Amount, 10);

    const auto range = One<CatalogRangeRow, CatalogRangeDefinition>(R"({"id": 1, "catalogItemId": "gold"})");
    // Opened after the range is built, so the one error counted comes from the lookup.
    LogCapture log;
    // A missing item gives null and an error line instead of an exception, so callers must check
    // the result.
    EXPECT_EQ(range->GetCatalogItem(), nullptr);
    EXPECT_EQ(log.count(LogType::Error), 1u);
    EXPECT_TRUE(log.contains("'gold'"));
}

TEST_F(MasterDataRowsTest, StringKeyedTablesKeyByTheirLeadingColumn) {
    MasterTable<std::string, AssetBundleGroupDefinition> groups;
    Fill<AssetBundleGroupRow>(R"([{"name": "fighters", "aux": 2, "bundleNames": ["f1", "f2"]}])", groups);
    EXPECT_EQ(groups["fighters"]->BundleNames, (std::vector<std::string>{"f1", "f2"}));
    MasterTable<std::string, InboxMessageDefinition> inbox;
    Fill<InboxMessageRow>(R"([{"id": "gift", "textA": "t", "kind": "Reward"}])", inbox);
    EXPECT_EQ(inbox["gift"]->Kind, InboxMessageKind::Reward);
    EXPECT_EQ(inbox["gift"]->get_TextA(), "t");
    // A row whose definition is of another class than the table's is skipped.
    MasterTable<std::int32_t, TipDefinition>& tips = MasterDataStore::Instance().Tips;
    // This compiles because the row type and the table type are matched only at run time: the row
    // builds an inbox message, which a table of tips does not accept.
    Fill<InboxMessageRow>(R"([{"id": "x", "kind": "Text"}])", tips);
    EXPECT_TRUE(tips.empty());
}

// --- Story, event and battle definitions -----------------------------------------------------------

TEST_F(MasterDataRowsTest, AChapterTakesItsNameFromColumnTwoAndItsKeyFromColumnThree) {
    MasterTable<std::int32_t, ChapterDefinition> chapters;
    Fill<ChapterRow>(R"([{"note": "x", "name": "chapter.one", "id": 11, "followingChapterIds": [12]}])",
                     chapters);
    // The key is taken from the id, which is the third column here, and not from the leading one
    // as in the string-keyed tables.
    ASSERT_TRUE(chapters.ContainsKey(11));
    EXPECT_EQ(chapters[11]->Name, "chapter.one");
    EXPECT_EQ(chapters[11]->FollowingChapterIds, (std::vector<std::int32_t>{12}));
}

TEST_F(MasterDataRowsTest, AStoryNodeKeepsColumnSevenAndSixInTheirPlaces) {
    const auto node = One<StoryNodeRow, StoryNodeDefinition>(
        R"({"nodeId": 101, "chapterId": 11, "refA": "a", "refB": "b", "refC": "c", "followingNodeIds": [-1]})");
    ASSERT_TRUE(node);
    EXPECT_EQ(node->RefA, "a");
    EXPECT_EQ(node->RefB, "b");
    EXPECT_EQ(node->RefC, "c");
    // The -1 that marks "no node" stays in the list as an ordinary entry, so code that walks the
    // following nodes has to test for kNoNode before looking one up.
    EXPECT_EQ(node->FollowingNodeIds, (std::vector<std::int32_t>{StoryNodeDefinition::kNoNode}));
    // Building a node by itself links no parents to it.
    EXPECT_TRUE(node->Parents.empty());
}

TEST_F(MasterDataRowsTest, AProgressTierWithAnUnknownValueIsBuiltWithoutValues) {
    // Covers both rows below, so the error count reads 0 after the good one and 1 after the bad
    // one.
    LogCapture log;
    const auto good =
        One<ProgressTierRow, ProgressTierDefinition>(R"({"id": 1, "values": ["Silver", "Gold"]})");
    EXPECT_EQ(good->Values, (std::vector<RewardTier>{RewardTier::Silver, RewardTier::Gold}));
    EXPECT_EQ(log.count(LogType::Error), 0u);
    const auto bad =
        One<ProgressTierRow, ProgressTierDefinition>(R"({"id": 2, "values": ["Gold", "Diamond"]})");
    ASSERT_TRUE(bad);
    // One unknown name drops the whole list, including the valid "Gold", but the tier itself still
    // enters the table. Values may therefore be unset and must be checked before use.
    EXPECT_FALSE(bad->Values.has_value());
    EXPECT_EQ(log.count(LogType::Error), 1u);
    EXPECT_TRUE(log.contains("'Diamond'"));
    // Called directly, the parser throws; while the row is being built, the same name ends as a
    // log line and an unset list.
    EXPECT_THROW(ProgressTierDefinition::ParseValue("Diamond"), MasterDataError);
}

TEST_F(MasterDataRowsTest, EnumEntriesAreFoundByIdOrNotAtAll) {
    Fill<EnumEntryRow>(R"([{"id": 2, "value": "Champion"}])", MasterDataStore::Instance().EnumEntries);
    LogCapture log;
    ASSERT_TRUE(EnumEntryDefinition::Find(2));
    EXPECT_EQ(EnumEntryDefinition::Find(2)->Value, EntryKind::Champion);
    // An unknown id gives null and, unlike the catalog item lookup, leaves nothing in the log.
    EXPECT_EQ(EnumEntryDefinition::Find(3), nullptr);
    EXPECT_EQ(log.entries().size(), 0u);
}

TEST_F(MasterDataRowsTest, CpuAiActionsGroupTheirWeightsAndReactionsAsTheBridgeRecordsDo) {
    const auto action = One<CpuAiActionRow, CpuAiActionDefinition>(
        R"({"id": 1, "managementGroupId": 2, "hpPercent": 90, "categoryWeight0": 1, "categoryWeight5": 6,
            "actionSetId": 3, "reactionPercent0": 10, "reactionPercent9": 19})");
    ASSERT_TRUE(action);
    // The numbered columns are gathered into one array by their suffix: categoryWeight5 lands at
    // index 5, and the four columns left out stay 0.
    EXPECT_EQ(action->categoryWeight, (std::array<std::int32_t, 6>{1, 0, 0, 0, 0, 6}));
    EXPECT_EQ(action->reactionPercent[0], 10);
    // The last of the ten slots. These percentages stay whole numbers and are not turned into
    // fractions as the class stats are.
    EXPECT_EQ(action->reactionPercent[9], 19);
    EXPECT_EQ(action->actionSetId, 3);
}

}  // namespace
