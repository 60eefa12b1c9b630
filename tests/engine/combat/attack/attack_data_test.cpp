// The attack and attack-hit files: files written by the data builder are attached, relocated and
// looked up by name; damaged ones are refused whole, with their bytes left as they were handed over
// and every read kept inside the exact-size buffer.
#include "combat/attack/attack_data.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "base/resource/resource_list.h"
#include "base/resource/resource_manager.h"
#include "base/resource/type_codes.h"
#include "battle/data_file_factories.h"
#include "combat/attack/attack_hit_data.h"
#include "fake_loader.h"
#include "tools/datatool/attack_data_writer.h"
#include "tools/datatool/pack_writer.h"

namespace {

using nlohmann::json;

// An exact-size copy, so that a read past the end is caught.
std::shared_ptr<uint8_t[]> copyOf(const std::vector<uint8_t>& bytes) {
    // Empty input still gets one byte, so the pointer is never null and the "no bytes" case tests
    // a size of zero, apart from the null buffer that NoBufferIsRefused covers. The copy is
    // skipped then because data() of an empty vector may be null.
    std::shared_ptr<uint8_t[]> copy(new uint8_t[bytes.empty() ? 1 : bytes.size()]);
    if (!bytes.empty()) std::memcpy(copy.get(), bytes.data(), bytes.size());
    return copy;
}

std::vector<uint8_t> attackFile(const json& source) {
    return datatool::attackDataFromJson(source).build();
}
std::vector<uint8_t> hitFile(const json& source) {
    return datatool::attackHitDataFromJson(source).build();
}

// Copies the word out, so the position need not be aligned. There is no bounds check: the caller
// must leave four bytes after the position.
uint32_t wordAt(const std::vector<uint8_t>& bytes, size_t at) {
    uint32_t word;
    std::memcpy(&word, bytes.data() + at, sizeof word);
    return word;
}

// The order matters to the tests: jab is record 0, the nameless record 1, kick 2, and a second jab
// with another damage 3, which a lookup by name must not return.
const json kAttacks = {
    {"records",
     {
         {{"name", "jab"},
          {"damage", 40},
          {"hitEventName", "evt_hit_light"},
          {"reactionName", {"hit_high", "guard"}}},
         {{"damage", 1}},  // no name: kept in file order, not indexed
         {{"name", "kick"}, {"damage", 70}},
         {{"name", "jab"}, {"damage", 99}},
     }},
};

TEST(PlayerAttackDataFile, FindsTheFirstRecordOfANameWithItsIndex) {
    const std::vector<uint8_t> bytes = attackFile(kAttacks);
    PlayerAttackDataFileHandle file;
    ASSERT_TRUE(file.attach(copyOf(bytes), bytes.size()));
    EXPECT_EQ(file.recordCount(), 4u);

    // A value no record can have here, so a lookup that fails to write the index shows up.
    uint32_t index = 77;
    const PlayerAttackData* jab = file.findAttack("jab", &index);
    ASSERT_NE(jab, nullptr);
    EXPECT_EQ(index, 0u);
    EXPECT_EQ(jab->damage, 40.0f);
    EXPECT_EQ(jab, file.record(0));
    ASSERT_NE(file.findAttack("kick", &index), nullptr);
    EXPECT_EQ(index, 2u);
    // The record carries its own position in the file, counted with the nameless record, so kick
    // is 2 and not 1.
    EXPECT_EQ(file.findAttack("kick")->index, 2u);

    EXPECT_EQ(file.record(1)->name, nullptr);
    EXPECT_EQ(file.record(1)->damage, 1.0f);
    // One past the last of four records answers null instead of reading beyond the table.
    EXPECT_EQ(file.record(4), nullptr);

    index = 77;
    EXPECT_EQ(file.findAttack("punch", &index), nullptr);
    EXPECT_EQ(file.findAttack("", &index), nullptr);
    EXPECT_EQ(file.findAttack(nullptr, &index), nullptr);
    EXPECT_EQ(index, 77u) << "the index is written only when the name is found";
}

TEST(PlayerAttackDataFile, StringsPointIntoTheAttachedBytes) {
    const std::vector<uint8_t> bytes = attackFile(kAttacks);
    auto shared = copyOf(bytes);
    PlayerAttackDataFileHandle file;
    ASSERT_TRUE(file.attach(shared, bytes.size()));
    const char* name = file.findAttack("jab")->name;
    // Attaching turns stored offsets into pointers within the caller's buffer and does not copy
    // the strings. A name therefore stays valid only as long as that buffer does.
    EXPECT_GE(reinterpret_cast<const uint8_t*>(name), shared.get());
    EXPECT_LT(reinterpret_cast<const uint8_t*>(name), shared.get() + bytes.size());
    EXPECT_EQ(file.getData(), shared.get());
    EXPECT_EQ(file.getSize(), bytes.size());
    EXPECT_STREQ(file.findAttack("jab")->reactionName[1], "guard");
}

TEST(PlayerAttackDataFile, AbsentOrEmptyEventNamesFallBackToTheDefaults) {
    // Three ways to have no event name: the field left out, an empty string, and a raw stored
    // offset of -1. The last attaches and gives the default, while -2 is refused in the damaged
    // cases below.
    const json source = {
        {"records",
         {{{"name", "plain"}, {"guardEventName", ""}},
          {{"name", "named"}, {"hitEventName", "evt_hit_heavy"}, {"guardEventName", "evt_guard_heavy"}},
          {{"name", "raw"}, {"hitEventName", {{"offset", -1}}}}}}};
    const std::vector<uint8_t> bytes = attackFile(source);
    PlayerAttackDataFileHandle file;
    ASSERT_TRUE(file.attach(copyOf(bytes), bytes.size()));

    const PlayerAttackData* plain = file.findAttack("plain");
    // The field keeps the difference between absent (null) and empty (""); hitEvent() and
    // guardEvent() are what fold both into the default.
    EXPECT_EQ(plain->hitEventName, nullptr);
    EXPECT_STREQ(plain->guardEventName, "");
    EXPECT_STREQ(plain->hitEvent(), "evt_hit");
    EXPECT_STREQ(plain->guardEvent(), "evt_guard");
    EXPECT_EQ(plain->airHitEventName, nullptr);
    for (const char* reaction : plain->reactionName) EXPECT_EQ(reaction, nullptr);

    EXPECT_STREQ(file.findAttack("named")->hitEvent(), "evt_hit_heavy");
    EXPECT_STREQ(file.findAttack("named")->guardEvent(), "evt_guard_heavy");
    EXPECT_STREQ(file.findAttack("raw")->hitEvent(), "evt_hit");
}

TEST(PlayerAttackDataFile, AnEmptyFileAttachesWithNoRecords) {
    // A record count of zero is valid: the attach succeeds, unlike that of a buffer with no bytes.
    const std::vector<uint8_t> bytes = attackFile({{"records", json::array()}});
    PlayerAttackDataFileHandle file;
    ASSERT_TRUE(file.attach(copyOf(bytes), bytes.size()));
    EXPECT_EQ(file.recordCount(), 0u);
    EXPECT_EQ(file.findAttack("jab"), nullptr);
}

TEST(PlayerAttackDataFile, ARefusedAttachLeavesNothingOfTheFileBefore) {
    const std::vector<uint8_t> good = attackFile(kAttacks);
    PlayerAttackDataFileHandle file;
    ASSERT_TRUE(file.attach(copyOf(good), good.size()));
    // The records are those of the good file, so the version alone causes the refusal.
    const std::vector<uint8_t> bad = attackFile({{"version", 7}, {"records", kAttacks["records"]}});
    EXPECT_FALSE(file.attach(copyOf(bad), bad.size()));
    // The earlier file is dropped even though the new one was refused; the handle does not fall
    // back to it.
    EXPECT_EQ(file.findAttack("jab"), nullptr);
    EXPECT_EQ(file.recordCount(), 0u);
    EXPECT_EQ(file.getData(), nullptr);

    // A refusal does not spoil the handle: the same object accepts a good file afterwards.
    ASSERT_TRUE(file.attach(copyOf(good), good.size()));
    EXPECT_NE(file.findAttack("jab"), nullptr);
    file.release();
    EXPECT_EQ(file.findAttack("jab"), nullptr);
    EXPECT_EQ(file.getSize(), 0u);
}

TEST(PlayerAttackHitDataFile, FindsRecordsAndKeepsTheBuiltInRecordApart) {
    const json source = {{"records",
                          {{{"name", "jab"}, {"part", 3}, {"size0", 0.25}},
                           {{"name", "fireball"}, {"followHitName", "burst"}, {"shotCount", -1}},
                           {{"name", "jab"}, {"part", 4}}}}};
    const std::vector<uint8_t> bytes = hitFile(source);
    PlayerAttackHitDataFileHandle file;
    ASSERT_TRUE(file.attach(copyOf(bytes), bytes.size()));

    // Starts at a value that is no valid index here, so the 0 below must have been written by the
    // lookup.
    uint32_t index = 9;
    ASSERT_NE(file.findHit("jab", &index), nullptr);
    EXPECT_EQ(index, 0u);
    EXPECT_EQ(file.findHit("jab")->part, 3u);
    EXPECT_EQ(file.findHit("fireball", &index)->shotCount, -1);
    EXPECT_EQ(index, 1u);
    EXPECT_STREQ(file.findHit("fireball")->followHitName, "burst");
    EXPECT_EQ(file.findHit("fireball")->followAttackName, nullptr);
    // The built-in record is not reachable through its name; callers have to take it from
    // dummyHit().
    EXPECT_EQ(file.findHit(PlayerAttackHitDataFileHandle::kDummyHitName), nullptr);

    const PlayerAttackHitData& dummy = PlayerAttackHitDataFileHandle::dummyHit();
    EXPECT_EQ(dummy.name, nullptr);
    EXPECT_EQ(dummy.part, 0u);
    EXPECT_EQ(dummy.shape, 0u);
    EXPECT_EQ(dummy.size0, 0.0f);
    EXPECT_EQ(dummy.startFrame, 0.0f);
    EXPECT_EQ(dummy.activeFrames, 0.0f);
    EXPECT_EQ(dummy.followHitName, nullptr);
    EXPECT_EQ(dummy.spawnEventName, nullptr);
    // Every call gives the same object, so its address can be used to recognise it.
    EXPECT_EQ(&dummy, &PlayerAttackHitDataFileHandle::dummyHit());
}

TEST(PlayerAttackHitDataFile, NamesTheSeventeenPartCodes) {
    // After NONE the eight names run twice, so codes 1 to 8 and 9 to 16 match in pairs: 3 and 11
    // are both RHAND.
    const char* expected[] = {"NONE",  "BODY",      "HEAD",      "RHAND",     "LHAND",    "RFOOT",
                              "LFOOT", "RFOOT_TIP", "LFOOT_TIP", "BODY",      "HEAD",     "RHAND",
                              "LHAND", "RFOOT",     "LFOOT",     "RFOOT_TIP", "LFOOT_TIP"};
    for (uint32_t code = 0; code < 17; ++code) {
        EXPECT_STREQ(PlayerAttackHitDataFileHandle::getPartName(code), expected[code]) << code;
    }
    EXPECT_EQ(PlayerAttackHitDataFileHandle::getPartName(17), nullptr);
    // Taken as a signed number this code would be -1 and pass a plain "less than 17" test, so the
    // bound has to be checked unsigned.
    EXPECT_EQ(PlayerAttackHitDataFileHandle::getPartName(0xFFFFFFFFu), nullptr);
}

// --- Damaged files, for both kinds: each is refused, its bytes stay as they were handed over, and
// the handle answers every lookup with null.

enum class Kind { kAttack, kHit };

// The first record is named jab like the first attack record, so withOffset can replace the same
// field and the shared test can look up a name that the undamaged file holds.
const json kHitRecords = {{{"name", "jab"}, {"extraName", "x"}, {"spawnEventName", "evt_shot"}},
                          {{"name", "kick"}, {"followAttackName", "last_string"}}};

// The extra keys are merged at the top level and replace whole values: {"version", 7} changes the
// version and keeps the records, and "faults" makes the writer put wrong numbers into the header.
std::vector<uint8_t> goodFile(Kind kind, const json& extra = json::object()) {
    json source = {{"records", kind == Kind::kAttack ? kAttacks["records"] : kHitRecords}};
    source.update(extra);
    return kind == Kind::kAttack ? attackFile(source) : hitFile(source);
}

// The first record with one string field's stored offset replaced.
std::vector<uint8_t> withOffset(Kind kind, int64_t offset) {
    json records = kind == Kind::kAttack ? kAttacks["records"] : kHitRecords;
    // An object with "offset" in place of a string makes the writer store that number as it is,
    // with no string behind it.
    records[0]["name"] = {{"offset", offset}};
    const json source = {{"records", records}};
    return kind == Kind::kAttack ? attackFile(source) : hitFile(source);
}

// The header word at byte 20 holds where the data area starts, and the area runs to the end of the
// file. The input must be an undamaged file of at least 24 bytes, or the subtraction means
// nothing.
uint32_t dataLengthOf(const std::vector<uint8_t>& bytes) {
    return static_cast<uint32_t>(bytes.size()) - wordAt(bytes, 20);
}

// The length of the data area of a withOffset file (the stored offset does not change it).
int64_t rawDataLength(Kind kind) {
    // Measured on a file from the same helper, since taking out the first name can change which
    // strings the writer stores and so the length. An offset equal to the result is the first one
    // outside the area.
    return dataLengthOf(withOffset(kind, 0));
}

// Takes its own copy of the vector, so the caller's bytes keep their length. A larger size would
// pad with zeros instead of cutting.
std::vector<uint8_t> truncated(std::vector<uint8_t> bytes, size_t size) {
    bytes.resize(size);
    return bytes;
}

// One damage for one kind of file. It holds a function, not bytes, so the file is built when its
// test runs, and the same function serves both kinds. The description also becomes part of the
// test's name, so it must be unique within the list.
struct DamagedCase {
    const char* what;
    Kind kind;
    std::function<std::vector<uint8_t>(Kind)> make;
};

// GoogleTest finds this by argument-dependent lookup and prints the description in place of a dump
// of the struct's bytes.
void PrintTo(const DamagedCase& c, std::ostream* out) {
    *out << c.what;
}

// Both factors of a table's length fit 32 bits, but this count times either record size wraps to a
// single record in 32-bit arithmetic.
constexpr uint32_t kWrappingCount = 0x20000001u;

// Crosses every damage with both kinds, so 13 entries give 26 cases. A new entry must be refused
// for attack files and hit files alike.
std::vector<DamagedCase> damagedCases() {
    const std::vector<std::pair<const char*, std::function<std::vector<uint8_t>(Kind)>>> damages = {
        {"no bytes", [](Kind) { return std::vector<uint8_t>{}; }},
        {"header cut short", [](Kind k) { return truncated(goodFile(k), 20); }},
        {"table cut short", [](Kind k) { return truncated(goodFile(k), 24 + 100); }},
        {"last string unterminated",
         [](Kind k) {
             // The file's last byte is the terminator of its last string. Without it, a scan for
             // the end of that string would leave the exact-size buffer.
             auto b = goodFile(k);
             return truncated(b, b.size() - 1);
         }},
        {"count past the end",
         [](Kind k) {
             // The attack file holds four records and the hit file two, so a table of 1000 reaches
             // far beyond either.
             return goodFile(k, {{"faults", {{"recordCount", 1000}}}});
         }},
        {"count that wraps in 32 bits",
         [](Kind k) {
             // The count is 2^29 + 1. For a record size that is a multiple of 8, the 2^29 part
             // multiplies to a multiple of 2^32 and vanishes, leaving one record's length, which
             // would fit. Only a wider product shows the true size.
             return goodFile(k, {{"faults", {{"recordCount", kWrappingCount}}}});
         }},
        {"table outside the file",
         [](Kind k) {
             // Adding a table length of 16 or more to this offset wraps to a small number in 32
             // bits, so the end of the table would seem to lie inside the file.
             return goodFile(k, {{"faults", {{"tableOffset", 0xFFFFFFF0u}}}});
         }},
        {"data area outside the file",
         [](Kind k) {
             // The largest positive signed 32-bit value: far past the file, yet not negative if it
             // is read as signed.
             return goodFile(k, {{"faults", {{"dataOffset", 0x7FFFFFFFu}}}});
         }},
        {"string offset negative", [](Kind k) { return withOffset(k, -2); }},
        {"string offset far past the end", [](Kind k) { return withOffset(k, int64_t{1} << 40); }},
        {"string offset just past the data area", [](Kind k) { return withOffset(k, rawDataLength(k)); }},
        {"wrong version",
         [](Kind k) {
             // One below the version each kind accepts, which is 8 for attacks and 3 for hits.
             return goodFile(k, {{"version", k == Kind::kAttack ? 7 : 2}});
         }},
        {"version of the other kind",
         [](Kind k) {
             // A valid version number, but swapped between the kinds, so a file handed to the
             // wrong handle is refused by its version before its records are taken for the other
             // layout.
             return goodFile(k, {{"version", k == Kind::kAttack ? 3 : 8}});
         }},
    };
    std::vector<DamagedCase> cases;
    for (Kind kind : {Kind::kAttack, Kind::kHit}) {
        // The function is copied into each case, so the cases do not depend on the local list once
        // this returns.
        for (const auto& [what, make] : damages) cases.push_back({what, kind, make});
    }
    return cases;
}

class DamagedAttackFile : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedAttackFile, IsRefusedAndLeftUntouched) {
    const DamagedCase& c = GetParam();
    // Two sets of bytes are kept: this one stays as built, and the copy goes to the handle, so any
    // write by attach() can be found afterwards.
    const std::vector<uint8_t> bytes = c.make(c.kind);
    std::shared_ptr<uint8_t[]> buffer = copyOf(bytes);
    if (c.kind == Kind::kAttack) {
        PlayerAttackDataFileHandle file;
        EXPECT_FALSE(file.attach(buffer, bytes.size()));
        EXPECT_EQ(file.findAttack("jab"), nullptr);
        EXPECT_EQ(file.recordCount(), 0u);
        EXPECT_EQ(file.getData(), nullptr);
    } else {
        PlayerAttackHitDataFileHandle file;
        EXPECT_FALSE(file.attach(buffer, bytes.size()));
        EXPECT_EQ(file.findHit("jab"), nullptr);
        EXPECT_EQ(file.recordCount(), 0u);
        EXPECT_EQ(file.getData(), nullptr);
    }
    // Relocation writes addresses over the offsets in place, so a check that failed halfway
    // through relocating would leave changed bytes here. All checking has to come before the first
    // write. An empty file has nothing to compare.
    if (!bytes.empty()) {
        EXPECT_EQ(std::memcmp(buffer.get(), bytes.data(), bytes.size()), 0) << "a refused file was rewritten";
    }
}

INSTANTIATE_TEST_SUITE_P(Both, DamagedAttackFile, ::testing::ValuesIn(damagedCases()),
                         [](const ::testing::TestParamInfo<DamagedCase>& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique. Other characters become underscores, so "no bytes" gives
                             // Atd_no_bytes, and the prefix keeps the two kinds apart.
                             std::string name = info.param.kind == Kind::kAttack ? "Atd_" : "Ath_";
                             for (const char* c = info.param.what; *c; ++c)
                                 name += std::isalnum(*c) ? *c : '_';
                             return name;
                         });

// The size is not zero, so the null pointer itself has to be noticed before the header is read.
TEST(PlayerAttackDataFile, NoBufferIsRefused) {
    PlayerAttackDataFileHandle attacks;
    EXPECT_FALSE(attacks.attach(nullptr, 100));
    PlayerAttackHitDataFileHandle hits;
    EXPECT_FALSE(hits.attach(nullptr, 100));
}

TEST(PlayerAttackDataFile, TheUndamagedNeighboursOfTheTableAttach) {
    for (Kind kind : {Kind::kAttack, Kind::kHit}) {
        // Shows that the unchanged output of the helper is accepted, so the refusals above come
        // from the damage and not from the helper.
        const std::vector<uint8_t> whole = goodFile(kind);
        // The last byte of the data area is a terminator: a string may start there.
        const std::vector<uint8_t> lastByte = withOffset(kind, rawDataLength(kind) - 1);
        if (kind == Kind::kAttack) {
            PlayerAttackDataFileHandle file;
            EXPECT_TRUE(file.attach(copyOf(whole), whole.size()));
            ASSERT_TRUE(file.attach(copyOf(lastByte), lastByte.size()));
            // An offset of length - 1 gives an empty string, not null, while an offset of length
            // is refused above: together they fix the limit to the byte.
            EXPECT_STREQ(file.record(0)->name, "");
        } else {
            PlayerAttackHitDataFileHandle file;
            EXPECT_TRUE(file.attach(copyOf(whole), whole.size()));
            ASSERT_TRUE(file.attach(copyOf(lastByte), lastByte.size()));
            // The same limit holds for hit files, whose records have a different layout.
            EXPECT_STREQ(file.record(0)->name, "");
        }
    }
}

// A string laid over the record table reads the addresses that relocation writes there; the
// check before relocating agrees with what the bytes hold afterwards.
TEST(PlayerAttackDataFile, AStringOverTheTableIsJudgedOnItsRelocatedBytes) {
    // With the data area at the file's start, offset 24 is the first record's name field itself.
    const json source = {{"records", {{{"name", {{"offset", 24}}}}}}, {"faults", {{"dataOffset", 0}}}};
    const std::vector<uint8_t> bytes = attackFile(source);
    PlayerAttackDataFileHandle file;
    ASSERT_TRUE(file.attach(copyOf(bytes), bytes.size()));
    ASSERT_NE(file.record(0)->name, nullptr);
    // The stored 24 becomes the buffer's address plus 0 plus 24, which is where the field itself
    // lies, so the name points at its own pointer.
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(file.record(0)->name), file.getData() + 24);
}

// Through a pack: both factories make the typed classes, and a damaged record fails on its own.
TEST(PlayerAttackDataFile, PackRecordsBecomeTypedResources) {
    // The manager is one global object, so a leftover from another test would be caught here
    // instead of being shared with this one.
    ASSERT_EQ(vesk::ResourceManager::getInstance(), nullptr);
    vesk::ResourceManager* manager = vesk::ResourceManager::createInstance();
    resource_test::FakeLoader loader;
    // The loader and the factories have to be in place before the list starts loading: the loader
    // supplies the pack's bytes, and the factories decide which class each record becomes.
    loader.install(*manager);
    registerDataFileFactories();

    datatool::PackWriter pack;
    // Two records share the name 002 and differ in type, so a lookup needs both. The third has a
    // name offset of 2^40 and is refused when it is attached.
    pack.add("ATD", "002", goodFile(Kind::kAttack))
        .add("ATH", "002", goodFile(Kind::kHit))
        .add("ATD", "broken", withOffset(Kind::kAttack, int64_t{1} << 40));
    loader.answer(vesk::kTypePackFile, "packfile/002/chrcmn002", pack.build());
    {
        // The inner block ends the list and the handles before destroyInstance() below, so none of
        // them outlives the manager it came from.
        vesk::ResourceList list;
        // The broken record fails the list, and a fast loader can finish before Load returns, which
        // then answers 0 for a list already failed.
        const int started = list.Load("packfile/002/chrcmn002", 0, 100);
        ASSERT_TRUE(started == 1 || list.GetState() == vesk::ResourceList::kFailed);
        // Waits for either final state, so a load that goes wrong reaches the checks below and
        // does not sit out the wait.
        ASSERT_TRUE(resource_test::waitUntil([&] {
            return list.GetState() == vesk::ResourceList::kLoaded ||
                   list.GetState() == vesk::ResourceList::kFailed;
        }));

        PlayerAttackDataResourceHandle attacks;
        // bind() succeeds when the resource has the handle's type; whether its data is usable is a
        // separate question that getStatus() answers.
        ASSERT_TRUE(attacks.bind(list.GetResource(vesk::kTypeAttackData, "002")));
        EXPECT_EQ(attacks.getStatus(), vesk::ResourceData::kLoaded);
        EXPECT_EQ(attacks.getType(), vesk::kTypeAttackData);
        ASSERT_NE(attacks->findAttack("kick"), nullptr);
        // The value comes from the kick record of kAttacks, so the bytes passed through the pack
        // and the relocation unchanged.
        EXPECT_EQ(attacks->findAttack("kick")->damage, 70.0f);

        PlayerAttackHitDataResourceHandle hits;
        ASSERT_TRUE(hits.bind(list.GetResource(vesk::kTypeAttackHitData, "002")));
        EXPECT_EQ(hits.getStatus(), vesk::ResourceData::kLoaded);
        ASSERT_NE(hits->findHit("kick"), nullptr);
        EXPECT_STREQ(hits->findHit("kick")->followAttackName, "last_string");

        PlayerAttackDataResourceHandle broken;
        // A failed record can still be found and bound; its handle answers lookups with null, so
        // callers need no extra check before findAttack().
        ASSERT_TRUE(broken.bind(list.GetResource(vesk::kTypeAttackData, "broken")));
        EXPECT_EQ(broken.getStatus(), vesk::ResourceData::kFailed);
        EXPECT_EQ(broken->findAttack("jab"), nullptr);
        // One failed record is enough to fail the whole list, although the two records named 002
        // loaded and can be used.
        EXPECT_EQ(list.GetState(), vesk::ResourceList::kFailed);
    }
    vesk::ResourceManager::destroyInstance();
}

}  // namespace
