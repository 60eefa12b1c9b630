// The hit-reaction table: files written by the data builder are attached, relocated and looked up;
// damaged ones are refused whole, with every read kept inside the exact-size buffer.
#include "fighter/yarare_data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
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
#include "tools/datatool/yarare_writer.h"

namespace {

using datatool::YarareReaction;
using datatool::YarareSource;

// An exact-size copy, so that a read past the end is caught.
std::shared_ptr<uint8_t[]> copyOf(const std::vector<uint8_t>& bytes) {
    // An empty vector still gets a non-null zero-length allocation here, so the handle sees a real
    // pointer with size 0. The copy is skipped in that case because data() of an empty vector may
    // be null.
    std::shared_ptr<uint8_t[]> copy(new uint8_t[bytes.size()]);
    if (!bytes.empty()) std::memcpy(copy.get(), bytes.data(), bytes.size());
    return copy;
}

bool attach(PlayerYarareDataFileHandle& file, const std::vector<uint8_t>& bytes) {
    return file.attach(copyOf(bytes), bytes.size());
}

// A null name or a null motion leaves that field of the YarareReaction at its default, which the
// tests expect to read back as a null pointer. Slots not listed stay at the default too, so
// {"nameless_l", "nameless_r"} fills directions 0 and 1 only.
YarareReaction reaction(const char* name, uint8_t type, std::vector<const char*> motions) {
    YarareReaction out;
    if (name) out.name = name;
    out.directionType = type;
    for (size_t i = 0; i < motions.size(); ++i) {
        if (motions[i]) out.motions[i] = motions[i];
    }
    return out;
}

// The positions matter: the tests address these reactions by index. Record 2 has no name, record 3
// repeats the name of record 0 with another motion, and record 4 has a name but no motions.
YarareSource sampleSource() {
    YarareSource source;
    source.reactions = {
        reaction("hit_high", 0, {"dmg_f", "dmg_b", "dmg_l", "dmg_r"}),
        reaction("hit_low", 1, {"dmg_low_f", nullptr, nullptr, nullptr}),
        reaction(nullptr, 2, {"nameless_l", "nameless_r"}),
        reaction("hit_high", 4, {"second_of_a_name"}),
        reaction("blown", 5, {}),
    };
    return source;
}

// Reads the 32-bit word at byte 20 of the header, which holds where the data area begins. The
// buffer must have at least 24 bytes; memcpy avoids any alignment demand on the byte vector.
uint32_t dataOffsetOf(const std::vector<uint8_t>& bytes) {
    uint32_t offset;
    std::memcpy(&offset, bytes.data() + 20, sizeof offset);
    return offset;
}

TEST(PlayerYarareData, RecordsKeepFileOrderDirectionsAndMotions) {
    PlayerYarareDataFileHandle file;
    ASSERT_TRUE(attach(file, datatool::writeYarareData(sampleSource())));
    // An ASSERT, because the lines below index into the records and must not run on a shorter
    // table.
    ASSERT_EQ(file.records().size(), 5u);

    const PlayerYarareRecord& high = file.records()[0];
    EXPECT_EQ(high.index, 0u);
    EXPECT_EQ(high.directionType, 0);
    EXPECT_STREQ(high.name, "hit_high");
    EXPECT_STREQ(high.motion(0), "dmg_f");
    EXPECT_STREQ(high.motion(1), "dmg_b");
    EXPECT_STREQ(high.motion(2), "dmg_l");
    EXPECT_STREQ(high.motion(3), "dmg_r");
    // A direction outside 0 to 3 answers null instead of reading a neighbouring field.
    EXPECT_EQ(high.motion(-1), nullptr);
    EXPECT_EQ(high.motion(4), nullptr);

    const PlayerYarareRecord& low = file.records()[1];
    EXPECT_EQ(low.directionType, 1);
    EXPECT_STREQ(low.motion(0), "dmg_low_f");
    for (int d = 1; d < 4; ++d) EXPECT_EQ(low.motion(d), nullptr) << d;

    EXPECT_EQ(file.records()[2].name, nullptr);
    EXPECT_STREQ(file.records()[2].motion(1), "nameless_r");
    EXPECT_EQ(file.records()[4].directionType, 5);
    for (int d = 0; d < 4; ++d) EXPECT_EQ(file.records()[4].motion(d), nullptr) << d;
}

TEST(PlayerYarareData, LookupByNameFindsTheFirstRecordOfAName) {
    PlayerYarareDataFileHandle file;
    ASSERT_TRUE(attach(file, datatool::writeYarareData(sampleSource())));

    const PlayerYarareRecord* high = file.find("hit_high");
    ASSERT_NE(high, nullptr);
    // Compares addresses, not names: record 3 is called "hit_high" as well, so a matching name
    // alone would not show which of the two was returned.
    EXPECT_EQ(high, &file.records()[0]);
    EXPECT_STREQ(high->motion(0), "dmg_f");
    ASSERT_NE(file.find("blown"), nullptr);
    EXPECT_EQ(file.find("blown")->index, 4u);
    // A name has to match in full. "hit" is only a prefix of a stored name and "hit_high_" is one
    // character longer than one, so neither is found.
    EXPECT_EQ(file.find("hit"), nullptr);
    EXPECT_EQ(file.find("hit_high_"), nullptr);
    // Record 2 has no name at all, and an empty search text must not be taken as a match for it.
    EXPECT_EQ(file.find(""), nullptr);
}

TEST(PlayerYarareData, OffsetZeroIsTheStartOfTheDataArea) {
    YarareSource source;
    source.reactions = {reaction("first", 0, {})};
    // Zero is an ordinary offset and not the mark for a missing motion. The only text in this file
    // is the name "first", which therefore lies at the start of the data area, so motion 2 reads
    // as that same text.
    source.reactions[0].rawMotionOffsets[2] = 0;
    const std::vector<uint8_t> bytes = datatool::writeYarareData(source);

    PlayerYarareDataFileHandle file;
    ASSERT_TRUE(attach(file, bytes));
    const PlayerYarareRecord& record = file.records()[0];
    // The motion pointer leads straight into the attached buffer and is no copy, so it is good
    // only as long as the handle keeps that buffer.
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(record.motion(2)), file.getData() + dataOffsetOf(bytes));
    EXPECT_STREQ(record.motion(2), "first");
    EXPECT_EQ(record.motion(0), nullptr);
}

TEST(PlayerYarareData, AFileWithoutRecordsAnswersNothing) {
    PlayerYarareDataFileHandle file;
    // An empty table is a valid file: attach succeeds and the bytes are kept, unlike a refused
    // file, after which getData() is null.
    ASSERT_TRUE(attach(file, datatool::writeYarareData({})));
    EXPECT_TRUE(file.records().empty());
    EXPECT_EQ(file.find("hit_high"), nullptr);
    EXPECT_NE(file.getData(), nullptr);
}

TEST(PlayerYarareData, NoBytesAndReleaseLeaveNothing) {
    PlayerYarareDataFileHandle file;
    // A null pointer is refused whatever size comes with it, and two lines down a real pointer is
    // refused when the size is 0.
    EXPECT_FALSE(file.attach(nullptr, 100));
    const std::vector<uint8_t> bytes = datatool::writeYarareData(sampleSource());
    EXPECT_FALSE(file.attach(copyOf(bytes), 0));
    EXPECT_EQ(file.getData(), nullptr);

    ASSERT_TRUE(attach(file, bytes));
    file.release();
    EXPECT_EQ(file.getData(), nullptr);
    EXPECT_EQ(file.getSize(), 0u);
    EXPECT_TRUE(file.records().empty());
    EXPECT_EQ(file.find("hit_high"), nullptr);
}

// The table is exchanged and not extended: after the second attach the names of the first file are
// gone and the record count is that of the new file alone.
TEST(PlayerYarareData, AnotherAttachReplacesTheTable) {
    PlayerYarareDataFileHandle file;
    ASSERT_TRUE(attach(file, datatool::writeYarareData(sampleSource())));
    YarareSource other;
    other.reactions = {reaction("guard", 4, {"guard_hit"})};
    ASSERT_TRUE(attach(file, datatool::writeYarareData(other)));
    EXPECT_EQ(file.records().size(), 1u);
    EXPECT_EQ(file.find("hit_high"), nullptr);
    ASSERT_NE(file.find("guard"), nullptr);
    EXPECT_STREQ(file.find("guard")->motion(0), "guard_hit");
}

TEST(PlayerYarareData, TheVersionWordIsNotTested) {
    YarareSource source = sampleSource();
    source.version = 0xDEADBEEFu;
    PlayerYarareDataFileHandle file;
    EXPECT_TRUE(attach(file, datatool::writeYarareData(source)));
}

// One way to damage a file. Either function may be left empty, and the test then skips that stage.
struct Corruption {
    const char* label;
    // Changes the source before it is written, for faults the writer can be asked to produce, such
    // as a false offset or count.
    std::function<void(YarareSource&)> damage;
    // Applied to the written bytes, after the source's faults.
    std::function<void(std::vector<uint8_t>&)> cut;
};

class PlayerYarareDataCorruption : public testing::TestWithParam<Corruption> {};

// A damaged file is refused whole: nothing is kept, and an earlier table does not survive either.
TEST_P(PlayerYarareDataCorruption, IsRefusedAndKeepsNothing) {
    YarareSource source = sampleSource();
    if (GetParam().damage) GetParam().damage(source);
    std::vector<uint8_t> bytes = datatool::writeYarareData(source);
    if (GetParam().cut) GetParam().cut(bytes);

    PlayerYarareDataFileHandle file;
    // A good table is attached first so that the refusal has something to drop. With a fresh
    // handle the checks below would pass even if a failed attach left old records in place.
    ASSERT_TRUE(attach(file, datatool::writeYarareData(sampleSource())));
    EXPECT_FALSE(attach(file, bytes));
    EXPECT_EQ(file.getData(), nullptr);
    EXPECT_TRUE(file.records().empty());
    EXPECT_EQ(file.find("hit_high"), nullptr);
}

// The two ends of the 64-bit range. Adding a base to the largest value would overflow, so a bounds
// check has to compare the offset before doing arithmetic with it.
constexpr int64_t kHugeOffset = std::numeric_limits<int64_t>::max();
constexpr int64_t kLowestOffset = std::numeric_limits<int64_t>::lowest();

// Each case breaks one rule. With a 24-byte header and 48-byte records, the five records take 240
// bytes: a table moved to byte 200 would end at 440, beyond the file, and RecordsCut keeps 24 + 96
// + 10 = 130 bytes, which ends inside the third record. For CountOfAllWords, count times record
// size no longer fits in 32 bits. HeaderCut stops at byte 20, just before the data offset word.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerYarareDataCorruption,
    testing::Values(
        Corruption{"HeaderCut", [](YarareSource& s) { s.faults.truncateTo = 20; }, {}},
        Corruption{"TableOutside", [](YarareSource& s) { s.faults.tableOffset = 0x10000u; }, {}},
        Corruption{"TableEndsOutside", [](YarareSource& s) { s.faults.tableOffset = 200; }, {}},
        Corruption{"CountBeyondTable", [](YarareSource& s) { s.faults.recordCount = 1000; }, {}},
        Corruption{"CountOfAllWords", [](YarareSource& s) { s.faults.recordCount = 0xFFFFFFFFu; }, {}},
        Corruption{"DataAreaOutside", [](YarareSource& s) { s.faults.dataOffset = 0xFFFF0000u; }, {}},
        Corruption{"NameBeyondData", [](YarareSource& s) { s.reactions[1].rawNameOffset = 100000; }, {}},
        Corruption{"NameNegative", [](YarareSource& s) { s.reactions[0].rawNameOffset = -2; }, {}},
        Corruption{
            "MotionHuge", [](YarareSource& s) { s.reactions[0].rawMotionOffsets[3] = kHugeOffset; }, {}},
        Corruption{
            "MotionLowest", [](YarareSource& s) { s.reactions[4].rawMotionOffsets[0] = kLowestOffset; }, {}},
        Corruption{"LastTextUnterminated", {}, [](std::vector<uint8_t>& b) { b.pop_back(); }},
        Corruption{"DataAreaEmpty",
                   {},
                   [](std::vector<uint8_t>& b) {
                       // Points the data offset at the end of the file. The offset itself is not
                       // past the end, but the area holds no bytes, so no name or motion offset
                       // can fall inside it.
                       const uint32_t end = static_cast<uint32_t>(b.size());
                       std::memcpy(b.data() + 20, &end, sizeof end);
                   }},
        Corruption{"RecordsCut", {}, [](std::vector<uint8_t>& b) { b.resize(24 + 48 * 2 + 10); }}),
    [](const auto& info) { return std::string(info.param.label); });

// The direction index and the angle within its sector, from the angle relative to the facing.
struct DirectionCase {
    uint8_t type;
    // Measured in turns, not radians or degrees: 0.25 is a quarter turn and 0.5 is straight
    // behind.
    float angle;
    int index;
    // The angle minus the centre of the chosen sector. For type 0 the left sector is centred on
    // -0.25, so -0.2 gives 0.05; the back is centred on half a turn, so 0.4 gives -0.1.
    float sector;
};

class PlayerYarareDirection : public testing::TestWithParam<DirectionCase> {};

TEST_P(PlayerYarareDirection, FollowsTheDirectionType) {
    PlayerYarareRecord record;
    // Only the direction type is set, since selectDirection needs neither a name nor motions nor
    // an attached file.
    record.directionType = GetParam().type;
    const YarareDirection direction = record.selectDirection(GetParam().angle);
    EXPECT_EQ(direction.index, GetParam().index);
    EXPECT_NEAR(direction.sectorAngle, GetParam().sector, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerYarareDirection,
    testing::Values(
        // Four ways: front up to an eighth either side, then the sides, the rest is the back.
        DirectionCase{0, 0.0f, 0, 0.0f}, DirectionCase{0, 0.125f, 0, 0.125f},
        DirectionCase{0, -0.125f, 0, -0.125f}, DirectionCase{0, -0.2f, 2, 0.05f},
        DirectionCase{0, -0.375f, 2, -0.125f}, DirectionCase{0, 0.2f, 3, -0.05f},
        DirectionCase{0, 0.375f, 3, 0.125f}, DirectionCase{0, 0.4f, 1, -0.1f},
        DirectionCase{0, -0.4f, 1, 0.1f}, DirectionCase{0, -0.5f, 1, 0.0f},
        // Front and back, for type 1 and type 3 alike.
        DirectionCase{1, 0.25f, 0, 0.25f}, DirectionCase{1, 0.3f, 1, -0.2f}, DirectionCase{1, -0.3f, 1, 0.2f},
        DirectionCase{3, -0.25f, 0, -0.25f}, DirectionCase{3, 0.26f, 1, -0.24f},
        // Two sides.
        DirectionCase{2, -0.1f, 0, 0.15f}, DirectionCase{2, 0.0f, 1, -0.25f},
        DirectionCase{2, 0.3f, 1, 0.05f},
        // Fixed, turned, and unknown types that behave as fixed.
        DirectionCase{4, 0.4f, 0, 0.4f}, DirectionCase{5, 0.1f, 0, -0.4f}, DirectionCase{5, 0.0f, 0, -0.5f},
        DirectionCase{7, 0.3f, 0, 0.3f}, DirectionCase{255, -0.45f, 0, -0.45f},
        // An angle outside a half turn is wrapped first.
        DirectionCase{4, 1.25f, 0, 0.25f}, DirectionCase{0, 0.7f, 2, -0.05f},
        // A sector just short of a half turn that a float rounds up stays inside the half-open range.
        DirectionCase{5, -1e-10f, 0, -0.5f}));

// Through a pack: the "YRD" factory makes the typed class, and a damaged record fails on its own.
TEST(PlayerYarareData, PackRecordsBecomeTypedResources) {
    // The manager is a process-wide singleton, so an instance left over from another test would
    // carry its state into this one.
    ASSERT_EQ(vesk::ResourceManager::getInstance(), nullptr);
    vesk::ResourceManager* manager = vesk::ResourceManager::createInstance();
    resource_test::FakeLoader loader;
    // The loader and the factories must be in place before Load is called: the first supplies the
    // pack's bytes, the second turns its "YRD" records into typed resources.
    loader.install(*manager);
    registerDataFileFactories();

    YarareSource damaged = sampleSource();
    // Moves one motion of the nameless record far past the short text area. The other records stay
    // intact, yet the whole file is expected to be refused.
    damaged.reactions[2].rawMotionOffsets[1] = 5000;
    datatool::PackWriter pack;
    pack.add("YRD", "common", datatool::writeYarareData(sampleSource()))
        .add("YRD", "damaged", datatool::writeYarareData(damaged));
    loader.answer(vesk::kTypePackFile, "packfile/common", pack.build());
    {
        // The inner scope ends the life of the list and the handles before the manager is
        // destroyed below.
        vesk::ResourceList list;
        // The damaged record fails the list, and a fast loader can finish before Load returns, which
        // then answers 0 for a list already failed.
        const int started = list.Load("packfile/common", 0, 100);
        ASSERT_TRUE(started == 1 || list.GetState() == vesk::ResourceList::kFailed);
        // Both end states finish the wait. The list is expected to fail because of the damaged
        // record, so waiting for kLoaded alone would run until the timeout.
        ASSERT_TRUE(resource_test::waitUntil([&] {
            return list.GetState() == vesk::ResourceList::kLoaded ||
                   list.GetState() == vesk::ResourceList::kFailed;
        }));

        PlayerYarareResourceHandle common;
        ASSERT_TRUE(common.bind(list.GetResource(vesk::kTypeHitReaction, "common")));
        // The good record is usable although the list that holds it has failed as a whole; status
        // is kept per resource.
        EXPECT_EQ(common.getStatus(), vesk::ResourceData::kLoaded);
        ASSERT_NE(common->find("hit_low"), nullptr);
        EXPECT_STREQ(common->find("hit_low")->motion(0), "dmg_low_f");
        // A fighter's copy shares the same resource.
        PlayerYarareResourceHandle fighterCopy = common;
        EXPECT_EQ(fighterCopy.get(), common.get());

        PlayerYarareResourceHandle broken;
        // Binding succeeds for a failed resource as well, so a caller has to look at getStatus().
        // The table behind it is empty and can still be queried.
        ASSERT_TRUE(broken.bind(list.GetResource(vesk::kTypeHitReaction, "damaged")));
        EXPECT_EQ(broken.getStatus(), vesk::ResourceData::kFailed);
        EXPECT_TRUE(broken->records().empty());
    }
    vesk::ResourceManager::destroyInstance();
}

}  // namespace
