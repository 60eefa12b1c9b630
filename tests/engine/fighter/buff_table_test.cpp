// The buff table: JSON entries by id with every key's default, repeated ids merged, and numbers the
// fields cannot hold kept out of the table.
#include "fighter/buff_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "base/resource/resource_list.h"
#include "base/resource/resource_manager.h"
#include "base/resource/type_codes.h"
#include "battle/data_file_factories.h"
#include "fake_loader.h"
#include "tools/datatool/pack_writer.h"

namespace {

// An exact-size copy without a terminator, so that the parser must keep to the length.
std::shared_ptr<uint8_t[]> copyOf(const std::string& text) {
    // The array holds exactly text.size() bytes, so a read one past the end leaves the allocation,
    // where a memory checker can notice it.
    std::shared_ptr<uint8_t[]> copy(new uint8_t[text.size()]);
    std::memcpy(copy.get(), text.data(), text.size());
    return copy;
}

// The length travels beside the bytes because nothing in them marks the end. The result is the
// table's own verdict on the text, and several tests call this repeatedly on one table to see what
// a later attach does to earlier entries.
bool attach(BuffTableResourceData& table, const std::string& text) {
    return table.attach(copyOf(text), text.size());
}

// Every field but the id.
void expectFields(const BuffTableEntry& entry, const BuffTableEntry& expected = {}) {
    // EXPECT rather than ASSERT lets one wrong field report without hiding the others. When the
    // caller passes no second argument, the comparison is with a freshly made BuffTableEntry, so
    // the defaults come from the type itself and are not spelled out here.
    EXPECT_EQ(entry.type, expected.type);
    EXPECT_EQ(entry.effectValue, expected.effectValue);
    EXPECT_EQ(entry.occurRate, expected.occurRate);
    EXPECT_EQ(entry.effectFrames, expected.effectFrames);
    EXPECT_EQ(entry.intervalFrames, expected.intervalFrames);
    EXPECT_EQ(entry.ignoreAttribute, expected.ignoreAttribute);
    EXPECT_EQ(entry.hitEvent, expected.hitEvent);
    EXPECT_EQ(entry.effectEvent, expected.effectEvent);
    EXPECT_EQ(entry.icon, expected.icon);
}

TEST(BuffTable, ReadsEveryKeyOfAnEntry) {
    BuffTableResourceData table;
    // All ten values differ, so two keys stored in each other's fields would fail the test.
    ASSERT_TRUE(attach(table, R"([{"id": 7, "type": 2, "effect_value": 2.5, "occur_rate": 50,
        "effect_frame": 300, "interval_frame": -1, "ignore_attr": 3, "event_hit": "evt_hit",
        "event_effect": "evt_poison", "icon": 12}])"));
    const BuffTableEntry* entry = table.find(7);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->id, 7);
    EXPECT_EQ(entry->type, 2);
    // 2.5 has an exact float form, as have the other numbers here, so plain equality is enough.
    EXPECT_EQ(entry->effectValue, 2.5f);
    EXPECT_EQ(entry->occurRate, 50.0f);
    EXPECT_EQ(entry->effectFrames, 300.0f);
    EXPECT_EQ(entry->intervalFrames, -1.0f);
    EXPECT_EQ(entry->ignoreAttribute, 3);
    EXPECT_EQ(entry->hitEvent, "evt_hit");
    EXPECT_EQ(entry->effectEvent, "evt_poison");
    EXPECT_EQ(entry->icon, 12);
    // An id that is not in the table answers null, so callers have to check before they read.
    EXPECT_EQ(table.find(8), nullptr);
}

TEST(BuffTable, MissingKeysAndKeysOfAnotherTypeKeepTheDefaults) {
    BuffTableResourceData table;
    // Entry 1 has nothing but its id; entry 2 has every other key with the wrong JSON type.
    // Nothing is converted: "2" does not become 2 and true does not become 1. A wrong type costs
    // only that key, and the entry itself stays.
    ASSERT_TRUE(attach(table, R"([{"id": 1}, {"id": 2, "type": "2", "effect_value": null,
        "occur_rate": [100], "effect_frame": {}, "interval_frame": true, "ignore_attr": "3",
        "event_hit": 5, "event_effect": false, "icon": "9"}])"));
    ASSERT_EQ(table.entries().size(), 2u);
    for (int id : {1, 2}) {
        // expectFields reports its own lines on failure, so the trace is what tells entry 1 from
        // entry 2.
        SCOPED_TRACE(id);
        ASSERT_NE(table.find(id), nullptr);
        expectFields(*table.find(id));
    }
}

TEST(BuffTable, EntriesWithoutANumericIdAreSkipped) {
    BuffTableResourceData table;
    // The one valid element comes last, which shows that the six before it are passed over one by
    // one and do not end the parse.
    ASSERT_TRUE(attach(table, R"([{"type": 2}, {"id": "4", "type": 2}, {"id": null}, 17, "x", [1],
        {"id": 5, "type": 3}])"));
    // The count catches what a lookup of 5 would miss, such as the text id "4" stored as 4 or a
    // missing id stored as 0.
    ASSERT_EQ(table.entries().size(), 1u);
    EXPECT_EQ(table.find(5)->type, 3);
}

TEST(BuffTable, IdsAndIntegersAreTruncated) {
    BuffTableResourceData table;
    // Truncation goes toward zero, and the negative numbers prove it: -1.5 gives -1 and -2.5 gives
    // -2, where rounding down would give -2 and -3.
    ASSERT_TRUE(attach(table, R"([{"id": 3.9, "type": 2.7, "icon": -1.5, "ignore_attr": 4.99},
        {"id": -2.5, "type": 1}])"));
    ASSERT_NE(table.find(3), nullptr);
    EXPECT_EQ(table.find(3)->type, 2);
    EXPECT_EQ(table.find(3)->icon, -1);
    EXPECT_EQ(table.find(3)->ignoreAttribute, 4);
    ASSERT_NE(table.find(-2), nullptr);
    // The entry stores the truncated id too, so the id field agrees with the key that finds it.
    EXPECT_EQ(table.find(-2)->id, -2);
}

TEST(BuffTable, ARepeatedIdWritesItsPresentKeysOverTheEntry) {
    BuffTableResourceData table;
    // The third element writes effect_value 8 and icon 3 over the first; type 2 and event "a" stay
    // because it does not mention them. Id 2 sits between the two, so the merge has to go by id
    // and not just by the previous element.
    ASSERT_TRUE(attach(table, R"([{"id": 1, "type": 2, "effect_value": 5, "event_hit": "a"},
        {"id": 2, "type": 4},
        {"id": 1, "effect_value": 8, "icon": 3}])"));
    ASSERT_EQ(table.entries().size(), 2u);
    const BuffTableEntry& entry = *table.find(1);
    EXPECT_EQ(entry.type, 2);
    EXPECT_EQ(entry.effectValue, 8.0f);
    EXPECT_EQ(entry.hitEvent, "a");
    EXPECT_EQ(entry.icon, 3);
}

// Numbers beyond what a field holds leave that field as it was; the rest of the entry still loads.
struct RangeCase {
    // The label becomes part of the test's name, so it has to be unique and made of letters,
    // digits or underscores.
    const char* label;
    // One key with its value and no braces; the test body pastes it into an element.
    const char* entry;
};

class BuffTableRange : public testing::TestWithParam<RangeCase> {};

TEST_P(BuffTableRange, LeavesTheFieldAtItsDefault) {
    BuffTableResourceData table;
    // For TypeAboveInt this builds [{"id": 1, "event_hit": "kept", "type": 2147483648}]. The event
    // proves that the entry survives the number it cannot hold.
    const std::string text = std::string(R"([{"id": 1, "event_hit": "kept", )") + GetParam().entry + "}]";
    ASSERT_TRUE(attach(table, text));
    const BuffTableEntry* entry = table.find(1);
    ASSERT_NE(entry, nullptr);
    BuffTableEntry expected;
    expected.hitEvent = "kept";
    expectFields(*entry, expected);
}

// Each integer case lies outside its field: 2147483648 is one above the largest int, -2147483649
// one below the smallest, and 256 one above a byte. The float cases exceed about 3.4028e38 in
// size. All of them are still finite doubles, so the text parses and the decision falls to the
// field. A plain cast of such a double would be undefined behaviour, hence the need for a check
// before the conversion.
INSTANTIATE_TEST_SUITE_P(Cases, BuffTableRange,
                         testing::Values(RangeCase{"TypeAboveInt", R"("type": 2147483648)"},
                                         RangeCase{"TypeBelowInt", R"("type": -2147483649)"},
                                         RangeCase{"TypeHuge", R"("type": 1e300)"},
                                         RangeCase{"IconHuge", R"("icon": -1e19)"},
                                         RangeCase{"IgnoreAttributeAboveByte", R"("ignore_attr": 256)"},
                                         RangeCase{"IgnoreAttributeNegative", R"("ignore_attr": -1)"},
                                         RangeCase{"EffectValueBeyondFloat", R"("effect_value": 1e39)"},
                                         RangeCase{"OccurRateBeyondFloat", R"("occur_rate": -3.5e38)"},
                                         RangeCase{"EffectFramesBeyondFloat", R"("effect_frame": 1e300)"},
                                         RangeCase{"IntervalBeyondFloat", R"("interval_frame": -1e300)"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(BuffTable, BoundaryValuesStillLoad) {
    BuffTableResourceData table;
    // These are the last values that fit, the counterpart of the range cases: a check that is too
    // strict by one would drop them. 3.4e38 lies just under the largest float.
    ASSERT_TRUE(attach(table, R"([{"id": 2147483647, "type": -2147483648, "ignore_attr": 255,
        "effect_value": 3.4e38, "icon": 2147483647}, {"id": -2147483648}])"));
    const BuffTableEntry* entry = table.find(std::numeric_limits<int32_t>::max());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->type, std::numeric_limits<int32_t>::lowest());
    EXPECT_EQ(entry->ignoreAttribute, 255);
    EXPECT_EQ(entry->effectValue, 3.4e38f);
    EXPECT_EQ(entry->icon, std::numeric_limits<int32_t>::max());
    EXPECT_NE(table.find(std::numeric_limits<int32_t>::lowest()), nullptr);
}

// An id that no int holds is skipped, not folded onto the largest id.
TEST(BuffTable, IdsOutOfRangeAreSkipped) {
    BuffTableResourceData table;
    // If large ids were clamped, 2147483648 would merge into the first entry and turn its type
    // from 1 into 2, and 1e300 would then make it 3. A clamped -2147483649 would add a second
    // entry at the smallest id.
    ASSERT_TRUE(attach(table, R"([{"id": 2147483647, "type": 1}, {"id": 2147483648, "type": 2},
        {"id": 1e300, "type": 3}, {"id": -2147483649, "type": 4}])"));
    ASSERT_EQ(table.entries().size(), 1u);
    EXPECT_EQ(table.find(std::numeric_limits<int32_t>::max())->type, 1);
}

struct RefusedCase {
    const char* label;
    // A std::string and not a char pointer, because the ZeroByte text has a zero inside that would
    // end a C string early.
    std::string text;
};

class BuffTableRefused : public testing::TestWithParam<RefusedCase> {};

// A text that does not parse, or whose top level is not an array, fails and leaves the table empty.
TEST_P(BuffTableRefused, FailsWithAnEmptyTable) {
    BuffTableResourceData table;
    // The table is filled first, so that its being empty afterwards is the work of the failed
    // attach and not just its initial state.
    ASSERT_TRUE(attach(table, R"([{"id": 1}])"));
    EXPECT_FALSE(attach(table, GetParam().text));
    EXPECT_TRUE(table.entries().empty());
    EXPECT_EQ(table.find(1), nullptr);
}

// 1e999 is beyond a double and fails the whole text, unlike 1e300 above, which costs only its own
// entry. The TooDeep brackets are balanced, so their depth of 10000 is the only reason to refuse
// them. ZeroByte gives its length of 3 explicitly, since the literal would otherwise be cut at the
// zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuffTableRefused,
    testing::Values(RefusedCase{"Cut", R"([{"id": 1, "type": )"}, RefusedCase{"NotJson", "buff"},
                    RefusedCase{"Object", R"({"id": 1})"}, RefusedCase{"Number", "5"},
                    RefusedCase{"Whitespace", "  \n"}, RefusedCase{"NumberBeyondDouble", "[{\"id\": 1e999}]"},
                    RefusedCase{"TooDeep", std::string(10000, '[') + std::string(10000, ']')},
                    RefusedCase{"ZeroByte", std::string("[\0]", 3)}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(BuffTable, NoBytesFailAndReleaseEmpties) {
    BuffTableResourceData table;
    ASSERT_TRUE(attach(table, R"([{"id": 1}])"));
    // Null bytes with a length and real bytes with length 0 are separate cases, and the table is
    // filled again before each so that both have something to clear.
    EXPECT_FALSE(table.attach(nullptr, 10));
    EXPECT_TRUE(table.entries().empty());
    ASSERT_TRUE(attach(table, R"([{"id": 1}])"));
    EXPECT_FALSE(table.attach(copyOf("[]"), 0));
    EXPECT_TRUE(table.entries().empty());

    ASSERT_TRUE(attach(table, R"([{"id": 1}])"));
    table.release();
    EXPECT_TRUE(table.entries().empty());
    // An empty array is a valid table without entries, so attach returns true where the failures
    // above return false. It also shows that a released table can be attached again.
    EXPECT_TRUE(attach(table, "[]"));
    EXPECT_TRUE(table.entries().empty());
}

// Through a pack: the "BFTB" factory makes the table class; a table that does not parse fails alone.
TEST(BuffTable, PackRecordsBecomeTypedResources) {
    // The manager is one instance for the whole process, so the test begins with none and destroys
    // its own at the end.
    ASSERT_EQ(vesk::ResourceManager::getInstance(), nullptr);
    vesk::ResourceManager* manager = vesk::ResourceManager::createInstance();
    resource_test::FakeLoader loader;
    // The loader and the factories are in place before the list asks for anything, because the
    // pack's records turn into table objects through those factories.
    loader.install(*manager);
    registerDataFileFactories();

    datatool::PackWriter pack;
    pack.add("BFTB", "buff_table", R"([{"id": 4, "type": 5, "effect_value": 10}])")
        .add("BFTB", "broken", R"([{"id": 4,)");
    loader.answer(vesk::kTypePackFile, "packfile/common", pack.build());
    {
        // The list and both handles live in this inner block, so they let go of their resources
        // before the manager is destroyed below.
        vesk::ResourceList list;
        // The broken record fails the list, and a fast loader can finish before Load returns, which
        // then answers 0 for a list already failed.
        const int started = list.Load("packfile/common", 0, 100);
        ASSERT_TRUE(started == 1 || list.GetState() == vesk::ResourceList::kFailed);
        ASSERT_TRUE(resource_test::waitUntil([&] {
            return list.GetState() == vesk::ResourceList::kLoaded ||
                   list.GetState() == vesk::ResourceList::kFailed;
        }));

        BuffTableResourceHandle table;
        // The list as a whole has failed by now, yet the good record can still be fetched from it
        // and is loaded.
        ASSERT_TRUE(table.bind(list.GetResource(vesk::kTypeBuffTable, "buff_table")));
        EXPECT_EQ(table.getStatus(), vesk::ResourceData::kLoaded);
        ASSERT_NE(table->find(4), nullptr);
        EXPECT_EQ(table->find(4)->effectValue, 10.0f);

        BuffTableResourceHandle broken;
        ASSERT_TRUE(broken.bind(list.GetResource(vesk::kTypeBuffTable, "broken")));
        EXPECT_EQ(broken.getStatus(), vesk::ResourceData::kFailed);
        // The failed record still has a table object behind its handle, so reading it is possible
        // and gives no entries.
        EXPECT_TRUE(broken->entries().empty());
    }
    vesk::ResourceManager::destroyInstance();
}

}  // namespace
