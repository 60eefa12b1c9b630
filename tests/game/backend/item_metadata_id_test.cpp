// The metadata id of an inventory item: a text that is no number is told apart from a number the table
// lacks, and an empty text stands for id 0.
#include "game/data/item_metadata_id.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/data/gear_item.h"
#include "game/data/master_table.h"

namespace {

struct Definition {
    int id;
};

// One text and the outcome expected for it. `found` is read for Found cases alone; the others
// carry 0 as a filler.
struct MetadataCase {
    const char* name;
    const char* text;
    ItemMetadataId::Status status;
    int found;  // the definition's id when found
};

class ItemMetadataIdTest : public ::testing::TestWithParam<MetadataCase> {};

TEST_P(ItemMetadataIdTest, FindsTellsNotANumberFromAnUnknownId) {
    MasterTable<std::int32_t, Definition> table;
    // Row 0 has to exist, or the empty text would end as UnknownId. The definitions' ids differ
    // from their keys, so key 12 must yield 112 and a mixed-up key would show.
    table.Set(0, std::make_shared<Definition>(Definition{100}));
    table.Set(12, std::make_shared<Definition>(Definition{112}));
    auto definition = std::make_shared<CatalogItemDef>();
    definition->ItemId = "gear";
    GearItem item;
    item.Init("g1", 1, {}, definition);
    item.MetadataId = GetParam().text;
    const auto lookup = ItemMetadataId::Find(item, table);
    EXPECT_EQ(lookup.status, GetParam().status);
    // The text comes back unchanged for failed lookups too, for example "12a".
    EXPECT_EQ(lookup.text, GetParam().text);
    if (GetParam().status == ItemMetadataId::Status::Found) {
        ASSERT_TRUE(lookup.definition);
        EXPECT_EQ(lookup.definition->id, GetParam().found);
    } else {
        EXPECT_FALSE(lookup.definition);
    }
}

// The whole text must be a number: neither a leading space nor a trailing letter is skipped.
// 99999999999 is above the 32-bit maximum of 2147483647, so it is NotANumber, whereas 99 parses
// and is merely absent from the table.
INSTANTIATE_TEST_SUITE_P(
    Texts, ItemMetadataIdTest,
    ::testing::Values(MetadataCase{"Number", "12", ItemMetadataId::Status::Found, 112},
                      MetadataCase{"EmptyIsZero", "", ItemMetadataId::Status::Found, 100},
                      MetadataCase{"Unknown", "99", ItemMetadataId::Status::UnknownId, 0},
                      MetadataCase{"TrailingText", "12a", ItemMetadataId::Status::NotANumber, 0},
                      MetadataCase{"Spaces", " 12", ItemMetadataId::Status::NotANumber, 0},
                      MetadataCase{"TooLarge", "99999999999", ItemMetadataId::Status::NotANumber, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
