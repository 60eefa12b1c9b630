// The record writers against the engine's data classes: files written by the data builder are
// attached as the resource loader would attach them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/resource/camera_param_data_file_handle.h"
#include "base/resource/customize_item_connect_data_resource.h"
#include "base/resource/data_file_container.h"
#include "base/resource/event_sequence_data_resource.h"
#include "base/resource/swing_bone_ignore_data_file_handle.h"
#include "tools/datatool/record_container_writer.h"
#include "tools/datatool/record_presentation_writers.h"
#include "tools/datatool/record_source.h"

namespace {

using nlohmann::json;

// The copy matters because attaching rewrites bytes in place: the caller's vector stays as written
// and can be compared afterwards. An empty vector still gets a one-byte allocation, so the copy
// into it is skipped and the tests pass its size of 0 separately.
std::shared_ptr<uint8_t[]> shared(const std::vector<uint8_t>& bytes) {
    std::shared_ptr<uint8_t[]> copy(new uint8_t[bytes.empty() ? 1 : bytes.size()]);
    if (!bytes.empty()) std::memcpy(copy.get(), bytes.data(), bytes.size());
    return copy;
}

// Reads in the host's byte order, and memcpy avoids any alignment demand on the offset. The caller
// must leave four bytes after it, since nothing here checks the range.
uint32_t wordAt(const std::vector<uint8_t>& bytes, size_t at) {
    uint32_t word;
    std::memcpy(&word, bytes.data() + at, sizeof word);
    return word;
}

// Shows the raw 64-bit value of a string field after attaching, which a string pointer alone
// can't: an absent name must still hold its marker and not an address.
int64_t longAt(const uint8_t* at) {
    int64_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// --- The record container, with a hit-reaction-like layout: a byte, a name and four motion names.

constexpr uint32_t kRecordSize = 48;
// Offsets in bytes from the start of a record. The name's eight bytes fill 8 to 15, so the motion
// names begin at 16.
constexpr uint32_t kNameField = 8;
constexpr uint32_t kMotionField = 16;
// The name followed by the four motion names, eight bytes apart. The last one runs from 40 to 48,
// exactly the end of the record. Keep this in step with writerLayout(), whose motion entry covers
// 16, 24, 32 and 40 through its count of 4.
constexpr uint32_t kStringFields[] = {8, 16, 24, 32, 40};

// The two numbers of an entry are its offset and its element count, so "kind" is one byte at
// offset 1, where the first test reads it back.
datatool::RecordLayoutSpec writerLayout() {
    return {kRecordSize,
            {{"kind", datatool::RecordFieldType::kU8, 1, 1},
             {"name", datatool::RecordFieldType::kString, kNameField, 1},
             {"motion", datatool::RecordFieldType::kString, kMotionField, 4}}};
}

// The reader is told only the record size, the string fields and which of them is the name; "kind"
// needs no entry because nothing has to be relocated there. Without a version the file's own
// version is not compared.
vesk::RecordLayout readerLayout(std::optional<uint32_t> version = std::nullopt) {
    return {kRecordSize, kStringFields, kNameField, version};
}

// Records are written in the order given, so a position in the vector is the record index the
// tests look up. The options carry the version and the faults that make a damaged file.
std::vector<uint8_t> container(const std::vector<json>& records,
                               datatool::RecordContainerOptions options = {}) {
    datatool::RecordContainerWriter writer(writerLayout(), options);
    for (const json& record : records) writer.add(record);
    return writer.build();
}

// Picked for the edge cases: a null between motion names, fewer than four motions, a name used by
// records 0 and 2, and a last record with no name at all.
const std::vector<json> kReactions = {
    {{"name", "hit_a"}, {"kind", 2}, {"motion", {"front", nullptr, "left", "right"}}},
    {{"name", "hit_b"}, {"motion", {"back"}}},
    {{"name", "hit_a"}, {"motion", {"second_of_a_name"}}},
    {{"kind", 5}},
};

// Attaching turns string offsets into addresses inside the buffer and builds the name index. The
// records are then read through raw field offsets, so both the relocation and the field positions
// are tested.
TEST(RecordContainer, RelocatesStringsInPlaceAndIndexesFirstOfEachName) {
    const std::vector<uint8_t> bytes = container(kReactions);
    vesk::DataFileContainer file;
    ASSERT_TRUE(file.attach(shared(bytes), bytes.size(), readerLayout()));

    ASSERT_EQ(file.recordCount(), 4u);
    const uint8_t* first = file.record(0);
    EXPECT_EQ(first[1], 2);
    EXPECT_STREQ(vesk::relocatedString(first + kNameField), "hit_a");
    EXPECT_STREQ(vesk::relocatedString(first + kMotionField), "front");
    // Motion slot 1 lies at 16 + 8 = 24 and was null in the source. It must keep the absent
    // marker, because relocating it like an offset would give a wild but non-null pointer.
    EXPECT_EQ(longAt(first + kMotionField + 8), vesk::kAbsentOffset);
    EXPECT_EQ(vesk::relocatedString(first + kMotionField + 8), nullptr);
    // Slot 3, at 16 + 24 = 40, is the last field of the record; reaching it shows that the null in
    // slot 1 didn't stop or shift the later strings.
    EXPECT_STREQ(vesk::relocatedString(first + kMotionField + 24), "right");
    // The first string sits at offset 0: it becomes the address of the data area itself.
    const uint32_t dataOffset = wordAt(bytes, datatool::kContainerDataOffsetField);
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(vesk::relocatedString(first + kNameField)),
              file.data() + dataOffset);

    // Four records give two entries: record 2 repeats "hit_a" and does not replace index 0, and
    // record 3 has no name to index.
    EXPECT_THAT(file.nameIndex(),
                testing::ElementsAre(testing::Pair("hit_a", 0u), testing::Pair("hit_b", 1u)));
    EXPECT_EQ(file.findRecord("hit_a"), first);
    EXPECT_EQ(file.findIndex("hit_b"), 1);
    // Lookup needs the whole name, so a prefix shared by two entries finds nothing.
    EXPECT_EQ(file.findIndex("hit"), -1);
    EXPECT_EQ(file.findRecord("hit_c"), nullptr);
    EXPECT_EQ(vesk::relocatedString(file.record(3) + kNameField), nullptr);
    // Valid indexes are 0 to 3; one past the last gives null and not a pointer behind the table.
    EXPECT_EQ(file.record(4), nullptr);
}

// The index has to go together with the bytes, otherwise a later lookup would give record numbers
// for a table that is no longer held.
TEST(RecordContainer, ReleaseDropsBytesAndIndex) {
    const std::vector<uint8_t> bytes = container(kReactions);
    vesk::DataFileContainer file;
    ASSERT_TRUE(file.attach(shared(bytes), bytes.size(), readerLayout()));
    file.release();
    EXPECT_FALSE(file.attached());
    EXPECT_EQ(file.recordCount(), 0u);
    EXPECT_TRUE(file.nameIndex().empty());
    EXPECT_EQ(file.record(0), nullptr);
}

// An accepted value of nullopt stands for a reader that does not check versions, so the file
// attaches whatever was written.
struct VersionCase {
    const char* label;
    uint32_t written;
    std::optional<uint32_t> accepted;
    bool attaches;
};

class RecordContainerVersion : public testing::TestWithParam<VersionCase> {};

// The match is exact in both directions: a reader of version 8 refuses 7 as well as 9. The return
// value and attached() must agree in either outcome.
TEST_P(RecordContainerVersion, OnlyTheClassVersionAttaches) {
    const VersionCase& c = GetParam();
    datatool::RecordContainerOptions options;
    options.version = c.written;
    const std::vector<uint8_t> bytes = container(kReactions, options);
    vesk::DataFileContainer file;
    EXPECT_EQ(file.attach(shared(bytes), bytes.size(), readerLayout(c.accepted)), c.attaches);
    EXPECT_EQ(file.attached(), c.attaches);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordContainerVersion,
                         testing::Values(VersionCase{"same", 8, 8, true}, VersionCase{"older", 7, 8, false},
                                         VersionCase{"newer", 9, 8, false},
                                         VersionCase{"untested", 7, std::nullopt, true}),
                         [](const auto& info) { return std::string(info.param.label); });

// With a record count of 0 there is nothing to find through the two offsets, so values far past
// the end of the file must not cause a refusal.
TEST(RecordContainer, NoRecordsAttachesWithAnEmptyIndexWhateverTheTableSays) {
    datatool::RecordContainerOptions options;
    options.faults.tableOffset = 0xFFFFFF00u;
    options.faults.dataOffset = 0xFFFFFF00u;
    const std::vector<uint8_t> bytes = container({}, options);
    vesk::DataFileContainer file;
    ASSERT_TRUE(file.attach(shared(bytes), bytes.size(), readerLayout()));
    EXPECT_EQ(file.recordCount(), 0u);
    EXPECT_TRUE(file.nameIndex().empty());
}

TEST(RecordContainer, NoBytesOrALayoutThatDoesNotFitIsRefused) {
    const std::vector<uint8_t> bytes = container(kReactions);
    vesk::DataFileContainer file;
    // Null bytes with a plausible size, and below it real bytes with size 0: either one alone is
    // enough to refuse.
    EXPECT_FALSE(file.attach(nullptr, bytes.size(), readerLayout()));
    EXPECT_FALSE(file.attach(shared(bytes), 0, readerLayout()));
    // A string field at 48 - 4 = 44 would need bytes 44 to 51, four more than the record has. The
    // file itself is sound, so the refusal can only come from the layout.
    const uint32_t pastTheRecord[] = {kNameField, kRecordSize - 4};
    EXPECT_FALSE(file.attach(shared(bytes), bytes.size(), {kRecordSize, pastTheRecord, kNameField, {}}));
    // The name field at 8 is missing from the fields to relocate, so the index would have to read
    // a name that was never turned into an address.
    const uint32_t withoutTheName[] = {kMotionField};
    EXPECT_FALSE(file.attach(shared(bytes), bytes.size(), {kRecordSize, withoutTheName, kNameField, {}}));
}

// Damage comes in three ways: faults set through the callback, bad offsets placed in the records
// themselves, and bytes cut off the finished file. The callback defaults to doing nothing for
// cases that need only the other two.
struct DamageCase {
    const char* label;
    std::vector<json> records;
    void (*damage)(datatool::RecordContainerFaults&) = [](auto&) {};
    int64_t truncateBy = 0;  // bytes cut from the end
};

class RecordContainerDamage : public testing::TestWithParam<DamageCase> {};

// The faults go into the options before the file is built, while truncateBy shortens the result,
// so it can remove the terminator of the last string without the case knowing the file's size.
TEST_P(RecordContainerDamage, FailsWithNothingKept) {
    const DamageCase& c = GetParam();
    datatool::RecordContainerOptions options;
    c.damage(options.faults);
    std::vector<uint8_t> bytes = container(c.records, options);
    bytes.resize(bytes.size() - static_cast<size_t>(c.truncateBy));
    vesk::DataFileContainer file;
    // A second owner of the buffer: its contents can still be read after the container has given
    // up its share.
    std::shared_ptr<uint8_t[]> held = shared(bytes);
    EXPECT_FALSE(file.attach(held, bytes.size(), readerLayout()));
    // A refused file is left as it arrived, not half relocated.
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), held.get())) << "a refused file was rewritten";
    EXPECT_FALSE(file.attached());
    EXPECT_EQ(file.recordCount(), 0u);
    EXPECT_TRUE(file.nameIndex().empty());
}

const json kOne = {{"name", "only"}};

// A name given as an object with "offset" writes that raw offset in place of a string. In
// StringAtTheEndOfTheFile, "x" and its terminator fill bytes 0 and 1 of the data area, so offset 2
// has no byte to start from. In TableCountOverflowing, 0xFFFFFFFF records of 48 bytes wrap to
// 0xFFFFFFD0 in 32 bits, so the size needs wider arithmetic. RecordsCut leaves 60 bytes where two
// records alone take 96.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordContainerDamage,
    testing::Values(DamageCase{"HeaderCut", {}, [](auto& f) { f.truncateTo = 20; }},
                    DamageCase{"TableBeyondTheFile", {kOne}, [](auto& f) { f.tableOffset = 4000; }},
                    DamageCase{"TableCountTooLarge", {kOne}, [](auto& f) { f.recordCount = 1000; }},
                    DamageCase{"TableCountOverflowing", {kOne}, [](auto& f) { f.recordCount = 0xFFFFFFFFu; }},
                    DamageCase{"DataAreaBeyondTheFile", {kOne}, [](auto& f) { f.dataOffset = 100000; }},
                    DamageCase{"StringBeyondTheDataArea", {{{"name", {{"offset", 100000}}}}}},
                    DamageCase{"StringAtTheEndOfTheFile", {{{"name", "x"}, {"motion", {{{"offset", 2}}}}}}},
                    DamageCase{"NegativeString", {{{"name", {{"offset", -2}}}}}},
                    DamageCase{"LowestString", {{{"name", {{"offset", INT64_MIN}}}}}},
                    DamageCase{"LastStringUnterminated",
                               {{{"name", "a"}}, {{"motion", {"unterminated"}}}},
                               [](auto&) {},
                               1},
                    DamageCase{"RecordsCut", {kOne, kOne}, [](auto& f) { f.truncateTo = 60; }}),
    [](const auto& info) { return std::string(info.param.label); });

// --- Swing bones to ignore.

datatool::SwingBoneIgnoreSource swingSource(bool reversed) {
    datatool::SwingBoneIgnoreSource source;
    source.reversed = reversed;
    // Record 1 has neither name nor words, and records 0 and 2 share a name with different words.
    // In record 3, -1 looks the same in either byte order while 0x12345678 does not, so a word
    // left unconverted shows up only through the second value.
    source.records = {{"a00_idle", {3, 4, 5}, {}, {}},
                      {std::nullopt, {}, {}, {}},
                      {"a00_idle", {9}, {}, {}},
                      {"a00_run", {-1, 0x12345678}, {}, {}}};
    return source;
}

// Keeps the file as written beside the buffer that attaching converts in place, so a test can
// compare the state before and after.
struct AttachedSwing {
    std::vector<uint8_t> original;
    std::shared_ptr<uint8_t[]> bytes;
    SwingBoneIgnoreDataFileHandle data;
    bool attached = false;
};

void attachSwing(AttachedSwing& swing, const std::vector<uint8_t>& file) {
    swing.original = file;
    swing.bytes = shared(file);
    swing.attached = swing.data.attach(swing.bytes, file.size());
}

// The same source is written in both byte orders, and after attaching the two handles must agree
// on the header, counts, words and names.
TEST(SwingBoneIgnore, FileInTheOtherByteOrderReadsLikeTheNativeOne) {
    AttachedSwing native, reversed;
    attachSwing(native, datatool::writeSwingBoneIgnore(swingSource(false)));
    attachSwing(reversed, datatool::writeSwingBoneIgnore(swingSource(true)));
    ASSERT_TRUE(native.attached);
    ASSERT_TRUE(reversed.attached);
    // A precondition of the test: if the writer ignored the reversed flag, the files would be
    // equal and the comparisons below would pass without any conversion.
    ASSERT_NE(native.original, reversed.original);

    // Converted in place: the header, and every word the records point at, now match byte for byte.
    EXPECT_EQ(
        std::memcmp(native.bytes.get(), reversed.bytes.get(), SwingBoneIgnoreDataFileHandle::kHeaderSize), 0);
    // The file written in the other order now starts with the native word, so the marker itself
    // was converted too and the buffer describes its present state.
    uint32_t magic;
    std::memcpy(&magic, reversed.data.getData(), sizeof magic);
    EXPECT_EQ(magic, SwingBoneIgnoreDataFileHandle::kByteOrderMagic);

    ASSERT_EQ(native.data.records().size(), 4u);
    ASSERT_EQ(reversed.data.records().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto& a = native.data.records()[i];
        const auto& b = reversed.data.records()[i];
        ASSERT_EQ(a.count, b.count);
        if (a.count != 0) {
            // The buffers lie at different addresses, so positions are compared as distances from
            // the start of each. A record without words is left out, as its pointer leads to no
            // data.
            EXPECT_EQ(a.words - native.data.getData(), b.words - reversed.data.getData());
        }
        for (uint32_t j = 0; j < a.count; ++j) EXPECT_EQ(a.word(j), b.word(j));
        // Both names must be present or both absent before either is read; record 1 takes the
        // absent branch.
        ASSERT_EQ(a.name == nullptr, b.name == nullptr);
        if (a.name) {
            EXPECT_STREQ(a.name, b.name);
            EXPECT_EQ(a.name - reinterpret_cast<const char*>(native.data.getData()),
                      b.name - reinterpret_cast<const char*>(reversed.data.getData()));
        }
    }
    // The words are signed, so all bits set reads as -1. The next word would read 0x78563412 if
    // its bytes had stayed swapped.
    EXPECT_EQ(reversed.data.records()[3].word(0), -1);
    EXPECT_EQ(reversed.data.records()[3].word(1), 0x12345678);
}

// Runs on the reversed file, so the names are indexed from converted offsets. "a00_run" maps to 3,
// its place in the table and not its place among the distinct names.
TEST(SwingBoneIgnore, NameMapKeepsTheFirstRecordOfAName) {
    AttachedSwing swing;
    attachSwing(swing, datatool::writeSwingBoneIgnore(swingSource(true)));
    ASSERT_TRUE(swing.attached);
    EXPECT_THAT(swing.data.nameMap(),
                testing::ElementsAre(testing::Pair("a00_idle", 0u), testing::Pair("a00_run", 3u)));
    const SwingBoneIgnoreDataFileHandle::Record* idle = swing.data.find("a00_idle");
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->count, 3u);
    // Word 2 exists only in record 0, which holds 3, 4, 5; record 2 of the same name has the
    // single word 9.
    EXPECT_EQ(idle->word(2), 5);
    EXPECT_EQ(swing.data.find("a00"), nullptr);

    swing.data.release();
    EXPECT_TRUE(swing.data.nameMap().empty());
    EXPECT_EQ(swing.data.getData(), nullptr);
}

TEST(SwingBoneIgnore, EmptyListAttaches) {
    for (bool reversed : {false, true}) {
        AttachedSwing swing;
        datatool::SwingBoneIgnoreSource source;
        source.reversed = reversed;
        attachSwing(swing, datatool::writeSwingBoneIgnore(source));
        EXPECT_TRUE(swing.attached);
        EXPECT_TRUE(swing.data.records().empty());
    }
}

// The callback edits the source before it is written, and truncateBy then cuts bytes from the end
// of the written file.
struct SwingDamage {
    const char* label;
    void (*damage)(datatool::SwingBoneIgnoreSource&);
    int64_t truncateBy = 0;
};

// Pairs a damage with a byte order: 11 damages in 2 orders make 22 tests, because the conversion
// walks offsets and counts of its own that must be checked as well.
class SwingBoneIgnoreDamage : public testing::TestWithParam<std::tuple<SwingDamage, bool>> {};

TEST_P(SwingBoneIgnoreDamage, FailsInEitherByteOrderWithNothingKept) {
    const auto& [c, reversed] = GetParam();
    datatool::SwingBoneIgnoreSource source = swingSource(reversed);
    c.damage(source);
    std::vector<uint8_t> file = datatool::writeSwingBoneIgnore(source);
    file.resize(file.size() - static_cast<size_t>(c.truncateBy));
    AttachedSwing swing;
    attachSwing(swing, file);
    EXPECT_FALSE(swing.attached);
    EXPECT_EQ(swing.data.getData(), nullptr);
    EXPECT_TRUE(swing.data.records().empty());
    EXPECT_TRUE(swing.data.nameMap().empty());
}

// The raw offsets replace the ones the writer would work out. AbsentWordsWithACount gives -1 to
// record 0, which still claims three words: an absent offset is acceptable only when there is
// nothing to read.
INSTANTIATE_TEST_SUITE_P(
    Cases, SwingBoneIgnoreDamage,
    testing::Combine(
        testing::Values(SwingDamage{"UnknownByteOrderWord", [](auto& s) { s.magic = 0x53424900u; }},
                        SwingDamage{"HeaderCut", [](auto& s) { s.truncateTo = 28; }},
                        SwingDamage{"CountBeyondTheTable", [](auto& s) { s.recordCount = 500; }},
                        // The word area walk of the conversion would run past the end.
                        SwingDamage{"WordAreaCut",
                                    [](auto& s) {
                                        s.records = {{"a", {1, 2, 3, 4}, {}, {}}};
                                    },
                                    4},
                        SwingDamage{"WordsBeyondTheFile", [](auto& s) { s.records[0].rawWordOffset = 4000; }},
                        SwingDamage{"WordsOverrunTheFile", [](auto& s) { s.records[3].rawWordOffset = 60; }},
                        SwingDamage{"NegativeWords", [](auto& s) { s.records[0].rawWordOffset = -8; }},
                        SwingDamage{"AbsentWordsWithACount",
                                    [](auto& s) { s.records[0].rawWordOffset = -1; }},
                        SwingDamage{"NameBeyondTheFile", [](auto& s) { s.records[0].rawNameOffset = 4000; }},
                        SwingDamage{"NegativeName", [](auto& s) { s.records[0].rawNameOffset = -2; }},
                        SwingDamage{"LastNameUnterminated", [](auto&) {}, 1}),
        testing::Bool()),
    [](const auto& info) {
        // The suffix keeps the names unique, as a damage appears once per byte order:
        // HeaderCutNative and HeaderCutReversed.
        return std::string(std::get<0>(info.param).label) + (std::get<1>(info.param) ? "Reversed" : "Native");
    });

// --- Customize-item connect records.

datatool::CustomizeItemConnectEntry item(uint32_t id, std::string model) {
    datatool::CustomizeItemConnectEntry entry;
    entry.itemId = id;
    entry.modelName = std::move(model);
    entry.connectA = {1, 2, 3, 4, 5, 6, 7, 8};
    entry.connectB = {9, 10};
    // Item 7 gets 700 to 709, so a record copied from the wrong place in the table, or shifted by
    // one value, would not compare equal.
    for (uint32_t v = 0; v < 10; ++v) entry.values[v] = id * 100 + v;
    return entry;
}

// Item 3 appears twice under different model names and both records must survive: this resource
// keeps a plain list in file order and does not merge equal ids.
TEST(CustomizeItemConnect, CopiesEachRecordAsInTheFile) {
    datatool::CustomizeItemConnectSource source;
    source.records = {item(3, "hat_003"), item(7, "glasses_007"), item(3, "hat_003_b")};
    const std::vector<uint8_t> file = datatool::writeCustomizeItemConnect(source);
    CustomizeItemConnectDataResource data;
    ASSERT_TRUE(data.attach(shared(file), file.size()));

    ASSERT_EQ(data.records.size(), 3u);
    // The table's position is taken from the file's header, so the comparison holds wherever the
    // writer puts the table.
    const uint32_t table = wordAt(file, CustomizeItemConnectDataResource::kTableOffsetField);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(std::memcmp(data.records[i].bytes.data(),
                              file.data() + table + i * CustomizeItemConnectRecord::kSize,
                              CustomizeItemConnectRecord::kSize),
                  0);
    }
    EXPECT_EQ(data.records[1].itemId(), 7u);
    EXPECT_STREQ(data.records[1].modelName(), "glasses_007");

    data.release();
    EXPECT_TRUE(data.records.empty());
}

TEST(CustomizeItemConnect, NoRecordsAttaches) {
    const std::vector<uint8_t> file = datatool::writeCustomizeItemConnect({});
    CustomizeItemConnectDataResource data;
    EXPECT_TRUE(data.attach(shared(file), file.size()));
    EXPECT_TRUE(data.records.empty());
}

struct ItemDamage {
    const char* label;
    void (*damage)(datatool::CustomizeItemConnectSource&);
};

class CustomizeItemConnectDamage : public testing::TestWithParam<ItemDamage> {};

// The source starts as two valid records and one callback changes it, so a refusal can be traced
// to that change. No record may remain, not even a sound one ahead of the damage.
TEST_P(CustomizeItemConnectDamage, FailsWithNoRecord) {
    datatool::CustomizeItemConnectSource source;
    source.records = {item(1, "a"), item(2, "b")};
    GetParam().damage(source);
    const std::vector<uint8_t> file = datatool::writeCustomizeItemConnect(source);
    CustomizeItemConnectDataResource data;
    EXPECT_FALSE(data.attach(shared(file), file.size()));
    EXPECT_TRUE(data.records.empty());
}

// A table offset of 0xFFFFFFF0 plus two records of 84 bytes wraps to 152 in 32 bits, which would
// look like a position inside the file. RecordsCut leaves 32 + 84 + 40 = 156 bytes, less than the
// 168 the two records need by themselves. NameWithoutTerminator fills the whole record with
// letters, so no zero byte ends the name.
INSTANTIATE_TEST_SUITE_P(
    Cases, CustomizeItemConnectDamage,
    testing::Values(ItemDamage{"HeaderCut", [](auto& s) { s.truncateTo = 25; }},
                    ItemDamage{"TableBeyondTheFile", [](auto& s) { s.tableOffset = 0xFFFFFFF0u; }},
                    ItemDamage{"CountBeyondTheTable", [](auto& s) { s.recordCount = 3; }},
                    ItemDamage{"RecordsCut", [](auto& s) { s.truncateTo = 32 + 84 + 40; }},
                    ItemDamage{"NameWithoutTerminator",
                               [](auto& s) { s.records[1].raw = std::vector<uint8_t>(84, 'A'); }}),
    [](const auto& info) { return std::string(info.param.label); });

// --- Camera parameters.

struct CameraCase {
    const char* label;
    uint32_t magic;
    size_t size;
    bool attaches;
};

class CameraParamBlock : public testing::TestWithParam<CameraCase> {};

// Attaching decides only whether the block is accepted; the bytes are held in both outcomes. The
// float written at byte 16 serves as a probe that the held data is really the file's.
TEST_P(CameraParamBlock, AttachesOnlyAWholeBlockWithItsMagic) {
    const CameraCase& c = GetParam();
    datatool::CameraParamSource source;
    source.magic = c.magic;
    source.size = c.size;
    source.floats = {{16, 1.5f}};
    const std::vector<uint8_t> file = datatool::writeCameraParam(source);
    CameraParamDataFileHandle data;
    EXPECT_EQ(data.attach(shared(file), file.size()), c.attaches);
    // A refused block stays held until release.
    ASSERT_NE(data.getData(), nullptr);
    float value;
    std::memcpy(&value, data.getData() + 16, sizeof value);
    EXPECT_EQ(value, 1.5f);
    data.release();
    EXPECT_EQ(data.getData(), nullptr);
}

// The size is a minimum and the magic an exact match: 2640 and 4000 bytes pass and 2639 fails,
// while a magic one higher or lower is refused at full size.
INSTANTIATE_TEST_SUITE_P(Cases, CameraParamBlock,
                         testing::Values(CameraCase{"Block", 0x7FFF0018u, 2640, true},
                                         CameraCase{"LargerBlock", 0x7FFF0018u, 4000, true},
                                         CameraCase{"MagicPlusOne", 0x7FFF0019u, 2640, false},
                                         CameraCase{"MagicMinusOne", 0x7FFF0017u, 2640, false},
                                         CameraCase{"ShortBlock", 0x7FFF0018u, 2639, false}),
                         [](const auto& info) { return std::string(info.param.label); });

// Unlike a refused block that has bytes, a null pointer or a size of 0 leaves nothing held, so
// getData() stays null without a release.
TEST(CameraParamBlock, NoBytesAreRefused) {
    CameraParamDataFileHandle data;
    EXPECT_FALSE(data.attach(nullptr, 2640));
    EXPECT_FALSE(data.attach(shared({1}), 0));
    EXPECT_EQ(data.getData(), nullptr);
}

// --- Event sequences.

TEST(EventSequences, ResourceKeepsTheBytesUnchanged) {
    datatool::EventSequenceSource source;
    source.sequences = {{"a00_attack", 1, 2, {{12, "evt_se_swing", 7, 0x3F000000u, 0x3F800000u}}}};
    const std::vector<uint8_t> file = datatool::writeEventSequences(source);
    EventSequenceDataResource data;
    ASSERT_TRUE(data.attach(shared(file), file.size()));
    ASSERT_EQ(data.getSize(), file.size());
    // The resource was given a copy, so the original vector still shows what was written; any
    // relocation or conversion during attach would make the two differ.
    EXPECT_EQ(std::vector<uint8_t>(data.getData(), data.getData() + data.getSize()), file);
}

// Sequence offsets start at byte 12 and count from a base that depends on the version. The room
// before the base is 256, 384 or 768 bytes, which is 64, 96 or 192 four-byte offsets for versions
// 106, 107 and 108. A reader with the wrong base would miss every sequence.
TEST(EventSequences, DataBaseFollowsTheVersionsOffsetTable) {
    for (const auto& [version, base] : {std::pair{106, 268u}, {107, 396u}, {108, 780u}}) {
        SCOPED_TRACE(version);
        datatool::EventSequenceSource source;
        source.version = version;
        source.sequences = {{"first", 0, 0, {}}, {"second", 0, 0, {{1, "evt_a", 2, 5, 6}}}};
        const std::vector<uint8_t> file = datatool::writeEventSequences(source);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data())), "esq");
        EXPECT_EQ(wordAt(file, 8), 2u);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data() + base + wordAt(file, 12))), "first");
        const size_t second = base + wordAt(file, 16);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data() + second)), "second");
        // The event count sits 72 bytes into a sequence and the events follow at 76, with the
        // event's name four bytes into it.
        EXPECT_EQ(wordAt(file, second + 72), 1u);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data() + second + 76 + 4)), "evt_a");
        // One event takes 80 bytes and nothing follows it, so the file ends at second + 76 + 80.
        EXPECT_EQ(file.size(), second + 76 + 80);
    }
    datatool::EventSequenceSource unknown;
    unknown.version = 105;
    EXPECT_THROW(datatool::writeEventSequences(unknown), std::invalid_argument);
}

// --- Readable sources.

TEST(RecordSource, EachFormatBuildsFromJson) {
    // This and the sources below go through the same entry point, which picks the writer by
    // "format". Each result is then attached by its own reader, apart from the event sequences,
    // where the size is checked.
    const json container = {
        {"format", "container"},
        {"version", 3},
        {"layout", {{"recordSize", 16}, {"fields", {{{"key", "name"}, {"type", "string"}, {"offset", 0}}}}}},
        {"records", {{{"name", "x"}}}}};
    const std::vector<uint8_t> bytes = datatool::buildRecordFile(container);
    vesk::DataFileContainer file;
    const uint32_t fields[] = {0};
    // The last argument has to equal the "version" of the JSON, or the attach is refused.
    ASSERT_TRUE(file.attach(shared(bytes), bytes.size(), {16, fields, 0, 3}));
    EXPECT_EQ(file.findIndex("x"), 0);

    const json sbi = {
        {"format", "sbi"}, {"reversed", true}, {"records", {{{"name", "a"}, {"words", {1, 2}}}}}};
    SwingBoneIgnoreDataFileHandle swing;
    const std::vector<uint8_t> sbiBytes = datatool::buildRecordFile(sbi);
    ASSERT_TRUE(swing.attach(shared(sbiBytes), sbiBytes.size()));
    ASSERT_NE(swing.find("a"), nullptr);
    EXPECT_EQ(swing.find("a")->word(1), 2);

    // Only two of the ten values are given, so a short list is accepted.
    const json cid = {{"format", "cid"}, {"records", {{{"id", 4}, {"model", "hat"}, {"values", {1, 2}}}}}};
    CustomizeItemConnectDataResource items;
    const std::vector<uint8_t> cidBytes = datatool::buildRecordFile(cid);
    ASSERT_TRUE(items.attach(shared(cidBytes), cidBytes.size()));
    ASSERT_EQ(items.records.size(), 1u);
    EXPECT_EQ(items.records[0].itemId(), 4u);

    // JSON keys are strings, so the float's byte offset is written as "20". Neither magic nor size
    // is given, and the attach below succeeds only if the defaults form a complete block.
    const json cprm = {{"format", "cprm"}, {"floats", {{"20", 2.5}}}};
    CameraParamDataFileHandle camera;
    const std::vector<uint8_t> cprmBytes = datatool::buildRecordFile(cprm);
    EXPECT_TRUE(camera.attach(shared(cprmBytes), cprmBytes.size()));

    const json esq = {
        {"format", "esq"}, {"version", 106}, {"sequences", {{{"name", "s"}, {"events", json::array()}}}}};
    // Version 106 has its base at 268, and a sequence without events takes 76 bytes, up to where
    // its first event would start.
    EXPECT_EQ(datatool::buildRecordFile(esq).size(), 268u + 76u);
}

TEST(RecordSource, MistakesAreReported) {
    // A valid layout shared by two cases, so that their error can lie only in the record: a
    // misspelled key, which must not be silently ignored, and a number where a string belongs.
    const json layout = {{"recordSize", 8},
                         {"fields", {{{"key", "name"}, {"type", "string"}, {"offset", 0}}}}};
    // The remaining cases break one limit each: an i64 needs 8 bytes in a record of 4, 256 is one
    // above what a u8 holds, a 30-character model name is too long, and a float at 2640 starts
    // where the smallest accepted camera block ends.
    for (const json& source : {
             json{{"format", "unknown"}},
             json{{"records", json::array()}},
             json{{"format", "container"}, {"layout", layout}, {"records", {{{"nmae", "typo"}}}}},
             json{{"format", "container"}, {"layout", layout}, {"records", {{{"name", 5}}}}},
             json{{"format", "container"},
                  {"layout",
                   {{"recordSize", 4}, {"fields", {{{"key", "a"}, {"type", "i64"}, {"offset", 0}}}}}}},
             json{
                 {"format", "container"},
                 {"layout", {{"recordSize", 4}, {"fields", {{{"key", "a"}, {"type", "u8"}, {"offset", 0}}}}}},
                 {"records", {{{"a", 256}}}}},
             json{{"format", "cid"}, {"records", {{{"id", 1}, {"model", std::string(30, 'm')}}}}},
             json{{"format", "cprm"}, {"floats", {{"2640", 1.0}}}},
         }) {
        SCOPED_TRACE(source.dump());
        EXPECT_THROW(datatool::buildRecordFile(source), std::invalid_argument);
    }
}

}  // namespace
