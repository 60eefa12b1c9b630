/*
 * Loads title data from a directory and from plain texts, and checks what is accepted and how
 * faults are reported. The first test reads the sample directory and looks up items, stores,
 * grants and player info. The table of bad cases passes one faulty text at a time to
 * TitleData::Parse and expects a TitleDataError that names the file, the path inside it and the
 * reason.
 */
#include "platform/backend/title_data.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::backend::TitleData;
using platform::backend::TitleDataError;

// The smallest valid catalog for cases whose fault lies in another file. Without it those cases
// would fail on the catalog and never reach their own check.
constexpr const char* kCatalog =
    R"({"defaultVersion":"main","versions":{"main":[{"itemId":"a","itemClass":"Card"},{"itemId":"box","container":["a"]}]}})";

TEST(TitleDataTest, TheSampleDataLoads) {
    // BATTLE_SOURCE_DIR is set by the build, so the test finds the data from whatever directory it
    // is run in.
    const TitleData data = TitleData::Load(std::filesystem::path(BATTLE_SOURCE_DIR) / "data" / "backend");
    EXPECT_EQ(data.DefaultCatalogVersion(), "main");
    // An empty version stands for the default one, so this finds the same item as the lookup under
    // main on the next line.
    ASSERT_TRUE(data.FindItem("", "chest_starter"));
    EXPECT_TRUE(data.FindItem("main", "chest_starter")->Container.has_value());
    ASSERT_TRUE(data.FindStore("shop"));
    EXPECT_EQ(data.Grants().Currencies.at("SC"), 500);
    EXPECT_EQ(data.PlayerInfo().TestGroups.size(), 2u);
    EXPECT_EQ(data.PlayerInfo().MetadataByEnvironment.at("prod").File, "metadata.json");
}

struct BadCase {
    const char* catalog;
    const char* stores;
    const char* grants;
    const char* expected;  // file and place
    // Last and with a default, so the cases on the first three files can leave it out.
    const char* playerInfo = "";
};

// 100 nested arrays, well past the bound of 64. It is a named constant and not a temporary because
// its case keeps only the c_str() pointer, which must stay valid until the test runs.
const std::string kDeepIndex =
    std::string(R"({"metadataIndex":)") + std::string(100, '[') + std::string(100, ']') + "}";

class BadTitleDataTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadTitleDataTest, NamesTheFileAndThePlace) {
    const BadCase& c = GetParam();
    try {
        TitleData::Parse(c.catalog, c.stores, c.grants, c.playerInfo);
        FAIL() << "loaded";
    } catch (const TitleDataError& e) {
        // Searches the whole message, so text before the file name does not matter.
        EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
}

// In the longer bundle case a holds b, b holds c and c holds a, so the loop is found only by
// following the bundles, and it is reported at item 0, where the walk began. A duplicate is
// reported at the second of the two, at index 1. The value 1e30 is a valid JSON number but does
// not fit 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadTitleDataTest,
    ::testing::Values(
        BadCase{"{", "", "", "catalog.json: /: not JSON"},
        BadCase{R"({"versions":{}})", "", "", "catalog.json: /defaultVersion: missing"},
        BadCase{R"({"defaultVersion":"x","versions":{"main":[]}})", "", "",
                "catalog.json: /defaultVersion: names no catalog version"},
        BadCase{R"({"defaultVersion":"main","versions":{"main":[{"itemId":5}]}})", "", "",
                "catalog.json: /versions/main/0/itemId: expected a text"},
        BadCase{R"({"defaultVersion":"main","versions":{"main":[{"itemId":"a","prices":{"SC":1e30}}]}})", "",
                "", "catalog.json: /versions/main/0/prices/SC: expected a 32-bit integer"},
        BadCase{R"({"defaultVersion":"main","versions":{"main":[{"itemId":"a"},{"itemId":"a"}]}})", "", "",
                "catalog.json: /versions/main/1/itemId: duplicate"},
        BadCase{R"({"defaultVersion":"main","versions":{"main":[{"itemId":"p","bundle":["p"]}]}})", "", "",
                "catalog.json: /versions/main/0/bundle: bundle p holds itself"},
        BadCase{R"({"defaultVersion":"main","versions":{"main":[{"itemId":"a","bundle":["b"]},)"
                R"({"itemId":"b","bundle":{"items":["c"]}},{"itemId":"c","bundle":["a"]}]}})",
                "", "", "catalog.json: /versions/main/0/bundle: bundle a holds itself"},
        BadCase{kCatalog, R"({"stores":[{"storeId":"s","items":[{"itemId":"zz"}]}]})", "",
                "stores.json: /stores/0/items/0/itemId: no catalog item zz"},
        BadCase{kCatalog, R"({"stores":[{"storeId":"s"},{"storeId":"s"}]})", "",
                "stores.json: /stores/1/storeId: duplicate"},
        BadCase{kCatalog, "", R"({"items":["a","nope"]})", "new_account.json: /items/1: no catalog item"},
        BadCase{kCatalog, "", R"([])", "new_account.json: /: expected an object"},
        BadCase{kCatalog, "", "", "player_info.json: /test/groups: a test needs at least one group",
                R"({"test":{"name":"t","groups":[]}})"},
        BadCase{kCatalog, "", "", "player_info.json: /metadata/dev/file: missing",
                R"({"metadata":{"dev":{"base":"b"}}})"},
        BadCase{kCatalog, "", "", "player_info.json: /catalogVersion: names no catalog version",
                R"({"catalogVersion":"old"})"},
        BadCase{kCatalog, "", "", "player_info.json: /segments/0/key: missing",
                R"({"segments":[{"value":"v"}]})"},
        BadCase{kCatalog, "", "", "player_info.json: /context: expected an object", R"({"context":[1]})"},
        BadCase{kCatalog, "", "", "player_info.json: /: nested more than 64 deep", kDeepIndex.c_str()}));

}  // namespace
