// The pack writer against the engine's pack reader: two implementations of one format.
#include "tools/datatool/pack_writer.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/resource/pack_file.h"
#include "tools/datatool/pack_manifest.h"
#include "tools/datatool/record_source.h"

namespace {

using datatool::PackOptions;
using datatool::PackRecordSource;
using datatool::PackStorage;
using datatool::PackWriter;

struct LoadedRecord {
    uint32_t typeCode = 0;
    std::string name;
    // Tells a record that could not be unpacked from one that unpacked to nothing, since bytes is
    // empty in both cases.
    bool unpacked = false;
    std::vector<uint8_t> bytes;
};

struct LoadedPack {
    bool prepared = false;
    // Meaningful only when prepared is true; load returns before walking a refused image, and this
    // default is then left standing.
    vesk::PackRecordWalker::Status end = vesk::PackRecordWalker::Status::kEnd;
    std::vector<LoadedRecord> records;
};

// What the list loader does with an image: prepare it, then walk and unpack every record.
LoadedPack load(std::vector<uint8_t> image) {
    LoadedPack pack;
    // Preparing rewrites the image in place. The image is taken by value, so the caller's own
    // bytes are not changed.
    pack.prepared = vesk::preparePackImage(image.data(), image.size());
    if (!pack.prepared) return pack;
    vesk::PackRecordWalker walker(image.data(), image.size());
    vesk::PackRecord record;
    // The assignment inside the condition keeps the status that ended the walk, so a test can tell
    // a clean kEnd from kMalformed.
    while ((pack.end = walker.next(record)) == vesk::PackRecordWalker::Status::kRecord) {
        LoadedRecord& loaded = pack.records.emplace_back();
        loaded.typeCode = record.typeCode;
        // Name and data are copied out because the image they were read from is gone once this
        // function returns.
        loaded.name = std::string(record.name);
        // A null result means the record did not unpack. The entry stays in the list with unpacked
        // false, so the indexes still match the order of the records in the pack. An empty record
        // has to return a pointer that is not null.
        if (std::shared_ptr<uint8_t[]> bytes = vesk::unpackPackRecord(record)) {
            loaded.unpacked = true;
            loaded.bytes.assign(bytes.get(), bytes.get() + record.unpackedSize);
        }
    }
    return pack;
}

// Takes the characters without a terminating zero, so "abc" gives three bytes.
std::vector<uint8_t> bytesOf(std::string_view text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

// Repeatable data that compresses without being trivial. Every seventh byte is the top byte of a
// generator, the others are the index divided by 16: bytes 33 and 34 are both 2, and 35 comes from
// the generator. The generator steps for every byte, used or not, and its overflow is ordinary
// unsigned wrapping. The same size and seed always give the same bytes, so a test can call this
// again for the expected value.
std::vector<uint8_t> patterned(size_t size, uint32_t seed) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) {
        seed = seed * 1664525u + 1013904223u;
        bytes[i] = static_cast<uint8_t>(i % 7 == 0 ? seed >> 24 : i / 16);
    }
    return bytes;
}

// The key seed is fixed by default so that two builds of the same records can be compared byte for
// byte.
PackOptions options(bool scrambled, uint32_t keySeed = 7) {
    PackOptions result;
    result.scrambled = scrambled;
    result.keySeed = keySeed;
    return result;
}

PackRecordSource source(std::string_view type, std::string name, std::vector<uint8_t> data,
                        PackStorage storage = PackStorage::kCompressed) {
    PackRecordSource record;
    // Accepts letters or a hexadecimal number and throws invalid_argument for anything else, so a
    // mistyped type stops the test here.
    record.typeCode = datatool::packTypeCode(type);
    record.name = std::move(name);
    record.data = std::move(data);
    record.storage = storage;
    return record;
}

// Three resource records (large, small, empty) and, second, a unit under another tag.
PackWriter samplePack(PackOptions packOptions, PackStorage storage) {
    PackWriter writer(packOptions);
    writer.add(source("MHD", "a00_mot", patterned(5000, 1), storage));
    PackRecordSource other = source("ATD", "skipped", patterned(40, 2), storage);
    // Replaces the tag that marks a resource record. The walker must step over this unit without
    // returning it, so four units are written and three come back.
    other.tag = 0x12345678;
    writer.add(std::move(other));
    writer.add(source("GPRD", "param", bytesOf("{\"hp\":1000}"), storage));
    // One record covers three edge cases: a numeric type code, an empty name and no data at all.
    writer.add(source("0x10000000", "", {}, storage));
    return writer;
}

TEST(PackWriterRoundTrip, EveryStorageAndScramblingReadsBackThroughTheEngine) {
    for (bool scrambled : {false, true}) {
        for (PackStorage storage : {PackStorage::kStored, PackStorage::kCompressed}) {
            SCOPED_TRACE(testing::Message() << "scrambled " << scrambled << " compressed "
                                            << (storage == PackStorage::kCompressed));
            const LoadedPack pack = load(samplePack(options(scrambled), storage).build());
            ASSERT_TRUE(pack.prepared);
            EXPECT_EQ(pack.end, vesk::PackRecordWalker::Status::kEnd);
            ASSERT_EQ(pack.records.size(), 3u);  // the unit under another tag is stepped over
            EXPECT_EQ(pack.records[0].typeCode, 0x4D484400u);
            EXPECT_EQ(pack.records[0].name, "a00_mot");
            EXPECT_EQ(pack.records[0].bytes, patterned(5000, 1));
            EXPECT_EQ(pack.records[1].typeCode, 0x47505244u);
            EXPECT_EQ(pack.records[1].name, "param");
            EXPECT_EQ(pack.records[1].bytes, bytesOf("{\"hp\":1000}"));
            EXPECT_EQ(pack.records[2].typeCode, 0x10000000u);
            // Empty bytes alone would also fit a record that failed to unpack, so the flag is
            // checked as well.
            EXPECT_TRUE(pack.records[2].unpacked);
            EXPECT_TRUE(pack.records[2].bytes.empty());
        }
    }
}

TEST(PackWriterRoundTrip, PreparedScrambledImageIsThePlainImage) {
    const std::vector<uint8_t> plain = samplePack(options(false), PackStorage::kCompressed).build();
    std::vector<uint8_t> scrambled = samplePack(options(true), PackStorage::kCompressed).build();
    ASSERT_EQ(scrambled.size(), plain.size());
    // Guards the last comparison: if the writer ignored the scrambled option, the two images would
    // match from the start and the test would prove nothing.
    EXPECT_NE(scrambled, plain);
    ASSERT_TRUE(vesk::preparePackImage(scrambled.data(), scrambled.size()));
    // The whole image is compared, header included, so preparing has to leave a scrambled pack in
    // exactly the form of a plain one, not only with readable records.
    EXPECT_EQ(scrambled, plain);
}

// Units are descrambled several side by side: many units of uneven lengths (empty to some
// thousands of bytes, more than one batch of them) must come out as the plain image, word for word.
TEST(PackWriterRoundTrip, ManyUnevenUnitsPrepareToThePlainImage) {
    // Called once for each image to compare, and must yield the same records each time, so the
    // sizes come from a fixed generator and not from a random source. The remainder keeps them
    // between 0 and 4098. Every tenth record is forced empty and every third is stored whole, so
    // records 0, 30, 60, 90 and 120 are both.
    auto build = [](bool scrambled) {
        PackWriter writer(options(scrambled, 11));
        uint32_t size = 5;
        for (int i = 0; i < 150; ++i) {
            size = (size * 1103515245u + 12345u) % 4099u;
            const PackStorage storage = i % 3 == 0 ? PackStorage::kStored : PackStorage::kCompressed;
            writer.add(source("MHD", "r" + std::to_string(i), patterned(i % 10 == 0 ? 0 : size, i), storage));
        }
        return writer.build();
    };
    const std::vector<uint8_t> plain = build(false);
    for (bool wide : {true, false}) {
        SCOPED_TRACE(wide ? "wide lanes where the processor has them" : "128-bit lanes");
        // The setting lives outside the pack and would carry over into other tests, so the value
        // the call returns is kept and put back once the image is prepared.
        const bool before = vesk::allowWideDescramble(wide);
        std::vector<uint8_t> scrambled = build(true);
        ASSERT_EQ(scrambled.size(), plain.size());
        EXPECT_TRUE(vesk::preparePackImage(scrambled.data(), scrambled.size()));
        vesk::allowWideDescramble(before);
        EXPECT_TRUE(scrambled == plain);
    }
}

// A scrambled image prepares to the plain one, so the second call sees a plain pack and must leave
// it as it is; descrambling again would ruin it.
TEST(PackWriterRoundTrip, SecondPrepareChangesNothing) {
    for (bool scrambled : {false, true}) {
        SCOPED_TRACE(scrambled ? "scrambled" : "plain");
        std::vector<uint8_t> image = samplePack(options(scrambled), PackStorage::kCompressed).build();
        ASSERT_TRUE(vesk::preparePackImage(image.data(), image.size()));
        const std::vector<uint8_t> once = image;
        EXPECT_TRUE(vesk::preparePackImage(image.data(), image.size()));
        EXPECT_EQ(image, once);
    }
}

TEST(PackWriterRoundTrip, NameIsPaddedToWholeWords) {
    struct Case {
        std::string name;
        size_t dataOffset;
    };
    // The offsets count from the start of the unit. The name begins at 24 and takes its length
    // plus a terminating zero, rounded up to four bytes. "abc" needs 4 and ends at 28, "abcd"
    // needs 5, takes 8 and ends at 32, and "abcdefgh" needs 9, takes 12 and ends at 36. An empty
    // name still takes a full word.
    const Case cases[] = {{"abc", 28}, {"abcd", 32}, {"abcde", 32}, {"", 28}, {"abcdefgh", 36}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PackWriter writer(options(true));
        writer.add(source("ESQ", c.name, bytesOf("data"), PackStorage::kStored));
        std::vector<uint8_t> image = writer.build();
        ASSERT_TRUE(vesk::preparePackImage(image.data(), image.size()));
        vesk::PackRecordWalker walker(image.data(), image.size());
        vesk::PackRecord record;
        ASSERT_EQ(walker.next(record), vesk::PackRecordWalker::Status::kRecord);
        EXPECT_EQ(record.name, c.name);
        // The stored data is a view into the image, so subtracting the pointers gives its offset.
        // This is the first unit and starts right after the header, at kPackMinImageSize.
        EXPECT_EQ(static_cast<size_t>(record.stored.data() - image.data()),
                  vesk::kPackMinImageSize + c.dataOffset);
    }
}

TEST(PackWriterRoundTrip, DataStoredWholeIsNeverInflated) {
    // Stored bytes that happen to be a valid zlib stream come back as they are.
    std::vector<uint8_t> stream(64);
    // Goes in as the room available and comes back from compress as the length used. The resize
    // below cuts the buffer to that length, so that no zero bytes trail the stream.
    uLongf size = stream.size();
    const std::vector<uint8_t> inner = bytesOf("inner text");
    ASSERT_EQ(compress(stream.data(), &size, inner.data(), inner.size()), Z_OK);
    stream.resize(size);

    PackWriter writer(options(true));
    writer.add(source("CID", "z", stream, PackStorage::kStored));
    const LoadedPack pack = load(writer.build());
    ASSERT_EQ(pack.records.size(), 1u);
    // Had the engine inflated the data, "inner text" would come back here instead of the stream.
    EXPECT_EQ(pack.records[0].bytes, stream);
}

TEST(PackWriterHeader, ChecksumIsCheckedOnlyForScrambledPacks) {
    for (bool scrambled : {false, true}) {
        SCOPED_TRACE(scrambled ? "scrambled" : "plain");
        PackWriter writer = samplePack(options(scrambled), PackStorage::kCompressed);
        // The fault is set after the records were added and still counts, because the image is
        // only put together in build.
        writer.options().faults.wrongKeyWord = true;
        EXPECT_EQ(load(writer.build()).prepared, !scrambled);
    }
}

using Damage = void (*)(PackWriter&);
using datatool::PackRecordFaults;

// Changes only the length stated for the unit. The other faults stay unset, so a case built from
// this tests one error at a time.
PackRecordFaults unitLength(uint32_t value) {
    PackRecordFaults faults;
    faults.unitLength = value;
    return faults;
}

// An empty optional keeps the writer's true size. Zero is a real override and not the same thing:
// the "empty stream" case depends on it.
PackRecordFaults sizes(std::optional<uint32_t> stored, std::optional<uint32_t> unpacked) {
    PackRecordFaults faults;
    faults.storedSize = stored;
    faults.unpackedSize = unpacked;
    return faults;
}

PackRecordFaults wrongChecksum() {
    PackRecordFaults faults;
    faults.wrongChecksum = true;
    return faults;
}

// The data is 300 bytes long; the cases that claim 299 or 301 unpacked bytes are one off from
// this, so a change here must be carried over to them.
PackRecordSource faulty(PackRecordFaults faults, std::string name = "faulty",
                        PackStorage storage = PackStorage::kCompressed) {
    PackRecordSource record = source("ATH", std::move(name), patterned(300, 9), storage);
    record.faults = faults;
    return record;
}

// The last counted unit, stepped over by its length: only the length check can find it wrong.
void addLastSteppedUnit(PackWriter& writer, uint32_t length) {
    // The 332 bytes are 24 before the name, 8 for "other" with its zero and padding, and 300 of
    // data. Storing the data whole keeps that sum independent of how well it compresses. Lengths
    // of 331 and 330 therefore stay inside the image and are wrong only in not being whole words.
    PackRecordSource unit = faulty(unitLength(length), "other", PackStorage::kStored);  // 332 bytes
    unit.tag = 0x0BADF00D;
    writer.add(std::move(unit));
    // Counts "first" and this unit but not the "last" record that damagedPack adds afterwards. No
    // unit is looked for after this one, so a misplaced next unit cannot cause the refusal in
    // place of the length check.
    writer.options().faults.recordCount = 2;
}

// Two sound records around whatever the damage adds.
std::vector<uint8_t> damagedPack(bool scrambled, Damage damage) {
    PackWriter writer(options(scrambled));
    writer.add(source("MHD", "first", patterned(5000, 1), PackStorage::kStored));
    // Runs between the two records, so a unit added here has a good neighbour on either side. A
    // damage may also only set writer options, in which case the pack holds just two records.
    damage(writer);
    writer.add(source("YRD", "last", patterned(700, 3)));
    return writer.build();
}

// Structural faults refuse the whole pack, plain or scrambled alike, and never hang.
TEST(PackWriterFaults, BrokenStructureRefusesThePack) {
    struct Case {
        const char* what;
        Damage damage;
    };
    // Unless the damage adds a unit, the pack holds two records, so a count of 3 is one too many.
    // The unit lengths follow from the layout: 8 is below the smallest length of 12, 20 ends
    // before the name starts at 24, and 28 leaves room for only four of the nine bytes that
    // "abcdefgh" needs with its zero. Cutting the image at 400 falls within the 5000 stored bytes
    // of the first record.
    const Case cases[] = {
        {"header length above 144", [](PackWriter& w) { w.options().faults.headerLength = 148; }},
        {"header length short of the record count",
         [](PackWriter& w) { w.options().faults.headerLength = 12; }},
        {"header length not whole words", [](PackWriter& w) { w.options().faults.headerLength = 142; }},
        {"image shorter than a header", [](PackWriter& w) { w.options().faults.truncateTo = 147; }},
        {"image cut inside a record", [](PackWriter& w) { w.options().faults.truncateTo = 400; }},
        {"more records counted than present", [](PackWriter& w) { w.options().faults.recordCount = 3; }},
        {"record count of 2^32 - 1", [](PackWriter& w) { w.options().faults.recordCount = 0xFFFFFFFFu; }},
        {"zero unit length", [](PackWriter& w) { w.add(faulty(unitLength(0))); }},
        {"zero unit length under a count of 2^32 - 1",
         [](PackWriter& w) {
             // A step of zero never moves forward. With this count, a reader that only counted
             // records down would visit the same unit some four billion times.
             w.add(faulty(unitLength(0)));
             w.options().faults.recordCount = 0xFFFFFFFFu;
         }},
        {"unit length below 12", [](PackWriter& w) { w.add(faulty(unitLength(8))); }},
        {"odd unit length", [](PackWriter& w) { addLastSteppedUnit(w, 331); }},
        {"unit length not whole words", [](PackWriter& w) { addLastSteppedUnit(w, 330); }},
        {"unit beyond the image", [](PackWriter& w) { w.add(faulty(unitLength(1u << 20))); }},
        {"unit shorter than its fields", [](PackWriter& w) { w.add(faulty(unitLength(20))); }},
        {"name not terminated inside the unit",
         [](PackWriter& w) { w.add(faulty(unitLength(28), "abcdefgh")); }},
        {"stored size beyond the unit", [](PackWriter& w) { w.add(faulty(sizes(5000, std::nullopt))); }},
        {"stored size of 2^32 - 1", [](PackWriter& w) { w.add(faulty(sizes(0xFFFFFFFFu, std::nullopt))); }},
    };
    for (const Case& c : cases) {
        for (bool scrambled : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.what << (scrambled ? ", scrambled" : ", plain"));
            // Built anew for every pass, because preparing works on the image in place.
            std::vector<uint8_t> image = damagedPack(scrambled, c.damage);
            EXPECT_FALSE(vesk::preparePackImage(image.data(), image.size()));
            // A refused image stays refused.
            EXPECT_FALSE(vesk::preparePackImage(image.data(), image.size()));
        }
    }
}

TEST(PackWriterFaults, UnitIsDescrambledOnlyWhenItFits) {
    PackWriter writer(options(true));
    writer.add(source("MHD", "only", patterned(100, 4)));
    std::vector<uint8_t> image = writer.build();
    const std::vector<uint8_t> built = image;
    uint8_t* unit = image.data() + vesk::kPackMinImageSize;
    const uint8_t* keyTable = image.data() + vesk::kPackKeyTableOffset;

    // The end given here is one word short of what the unit needs. The function must find that out
    // from the scrambled length and return null before it changes anything.
    EXPECT_EQ(vesk::unscramblePackUnit(unit, image.data() + image.size() - 4, keyTable), nullptr);
    // Eleven bytes is one less than the smallest unit, so this must be refused whatever the unit's
    // length says.
    EXPECT_EQ(vesk::unscramblePackUnit(unit, unit + 11, keyTable), nullptr);
    // Checked after both refusals and before the successful call, which does change the image.
    EXPECT_EQ(image, built);
    // On success the function returns the address just past the unit. The pack has a single unit,
    // so that is the end of the image.
    EXPECT_EQ(vesk::unscramblePackUnit(unit, image.data() + image.size(), keyTable),
              image.data() + image.size());
    EXPECT_NE(image, built);
}

TEST(PackWriterFaults, WalkerStopsAtAMalformedUnit) {
    // The walker keeps its own checks: handed an unprepared plain image with a zero-length unit,
    // it yields the sound record before it and then reports the fault, every time it is asked.
    std::vector<uint8_t> image = damagedPack(false, [](PackWriter& w) { w.add(faulty(unitLength(0))); });
    vesk::PackRecordWalker walker(image.data(), image.size());
    // The count comes from the header and includes all three units. "last" is still out of reach,
    // because a zero length gives no way to find the unit after it.
    EXPECT_EQ(walker.recordCount(), 3u);
    vesk::PackRecord record;
    ASSERT_EQ(walker.next(record), vesk::PackRecordWalker::Status::kRecord);
    EXPECT_EQ(record.name, "first");
    EXPECT_EQ(walker.next(record), vesk::PackRecordWalker::Status::kMalformed);
    EXPECT_EQ(walker.next(record), vesk::PackRecordWalker::Status::kMalformed);
}

TEST(PackWriterFaults, WalkerRefusesAScrambledImage) {
    std::vector<uint8_t> image = samplePack(options(true), PackStorage::kCompressed).build();
    vesk::PackRecordWalker walker(image.data(), image.size());
    vesk::PackRecord record;
    EXPECT_EQ(walker.recordCount(), 0u);
    // An image that was not prepared must report a fault and not kEnd; otherwise it would look
    // like a valid pack with no records.
    EXPECT_EQ(walker.next(record), vesk::PackRecordWalker::Status::kMalformed);
}

// A record whose data does not unpack to its checksum is skipped; the others still load.
TEST(PackWriterFaults, CorruptRecordIsSkipped) {
    struct Case {
        const char* what;
        Damage damage;
    };
    // None of these faults harms the structure, so the pack itself still prepares. The true
    // unpacked size is 300: claiming 301 or 299 must fail even though the stream inflates. Four
    // stored bytes cannot become 5000, since deflate expands at most about 1032 times, which gives
    // 4128. The size just above the cap and the two huge ones have to fail for that record alone,
    // without ending the walk.
    const Case cases[] = {
        {"wrong checksum", [](PackWriter& w) { w.add(faulty(wrongChecksum())); }},
        {"wrong checksum on stored data",
         [](PackWriter& w) { w.add(faulty(wrongChecksum(), "s", PackStorage::kStored)); }},
        {"stream shorter than claimed", [](PackWriter& w) { w.add(faulty(sizes(std::nullopt, 301))); }},
        {"stream longer than claimed", [](PackWriter& w) { w.add(faulty(sizes(std::nullopt, 299))); }},
        {"stream cut short", [](PackWriter& w) { w.add(faulty(sizes(10, std::nullopt))); }},
        {"empty stream", [](PackWriter& w) { w.add(faulty(sizes(0, std::nullopt))); }},
        {"stored data that is no stream",
         [](PackWriter& w) { w.add(faulty(sizes(std::nullopt, 1000), "s", PackStorage::kStored)); }},
        {"more than deflate can give", [](PackWriter& w) { w.add(faulty(sizes(4, 5000))); }},
        {"unpacked size above the cap",
         [](PackWriter& w) { w.add(faulty(sizes(std::nullopt, vesk::kPackMaxUnpackedSize + 1))); }},
        {"unpacked size of 2^31", [](PackWriter& w) { w.add(faulty(sizes(std::nullopt, 0x80000000u))); }},
        {"unpacked size of 2^32 - 1", [](PackWriter& w) { w.add(faulty(sizes(std::nullopt, 0xFFFFFFFFu))); }},
    };
    for (const Case& c : cases) {
        for (bool scrambled : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.what << (scrambled ? ", scrambled" : ", plain"));
            const LoadedPack pack = load(damagedPack(scrambled, c.damage));
            ASSERT_TRUE(pack.prepared);
            EXPECT_EQ(pack.end, vesk::PackRecordWalker::Status::kEnd);
            ASSERT_EQ(pack.records.size(), 3u);
            EXPECT_EQ(pack.records[0].bytes, patterned(5000, 1));
            // The bad record is still listed, in its place between the others, but without data.
            EXPECT_FALSE(pack.records[1].unpacked);
            // That the last record arrives intact shows that the walker steps by the unit's length
            // and not by the sizes the fault has changed.
            EXPECT_EQ(pack.records[2].bytes, patterned(700, 3));
        }
    }
}

TEST(PackTypeCode, TextAndNumbers) {
    // Letters fill the code from the top byte down and unused low bytes are zero: M, H and D are
    // 4D, 48 and 44, so "MHD" gives 0x4D484400 and "A" gives 0x41000000.
    EXPECT_EQ(datatool::packTypeCode("MHD"), 0x4D484400u);
    EXPECT_EQ(datatool::packTypeCode("BFTB"), 0x42465442u);
    EXPECT_EQ(datatool::packTypeCode("A"), 0x41000000u);
    EXPECT_EQ(datatool::packTypeCode("0x10000000"), 0x10000000u);
    // In order: no text, more than four letters, a prefix without digits, a character that is not
    // hexadecimal, and 2^32, the first number that does not fit in 32 bits.
    for (const char* bad : {"", "ABCDE", "0x", "0x1G", "0x100000000"}) {
        EXPECT_THROW(datatool::packTypeCode(bad), std::invalid_argument) << bad;
    }
}

TEST(PackManifest, BuildsTheSamePackAsTheWriter) {
    const nlohmann::json manifest = nlohmann::json::parse(R"({
        "scrambled": true, "keySeed": 7,
        "records": [
            {"type": "GPRD", "name": "param", "json": {"hp": 1000}},
            {"type": "CID", "name": "items", "hex": "00 01 fe FF", "store": true},
            {"type": "ESQ", "name": "bad", "text": "abc", "faults": {"wrongChecksum": true}}
        ]})");
    // The seed has to be the manifest's own, because the whole scrambled images are compared at
    // the end.
    PackWriter expected(options(true, 7));
    // An inline JSON value is stored as compact text without spaces, so this string must match
    // that form byte for byte.
    expected.add("GPRD", "param", std::string_view("{\"hp\":1000}"));
    // The hex text mixes spaces with upper and lower case and still means four bytes; its "store"
    // member corresponds to kStored.
    expected.add("CID", "items", std::vector<uint8_t>{0x00, 0x01, 0xFE, 0xFF}, PackStorage::kStored);
    PackRecordSource bad = source("ESQ", "bad", bytesOf("abc"));
    bad.faults.wrongChecksum = true;
    expected.add(std::move(bad));
    EXPECT_EQ(datatool::packFromManifest(manifest, ".").build(), expected.build());
}

// A record named by its source is built as the record builder builds it, inline or from a file.
TEST(PackManifest, BuildsRecordsFromTheirSources) {
    const nlohmann::json decay = nlohmann::json::parse(R"({"format": "swingdecay",
        "entries": [{"bone": "Hair_A2", "decay": 0.5}]})");
    // The source member takes either form: an object is the record source itself, a string is the
    // path of a file holding one.
    const nlohmann::json manifest = {
        {"records",
         {{{"type", "0x400000B0"}, {"name", "decay"}, {"source", decay}},
          {{"type", "VBN"}, {"name", "002"}, {"source", "../../data/anim/skeleton_sample.json"}}}}};
    // Relative paths in the manifest are resolved against the directory passed to
    // packFromManifest, so the same directory is used to build the expected record.
    const std::filesystem::path here = std::filesystem::path(__FILE__).parent_path();
    // The manifest names neither scrambling nor a seed, so its defaults must agree with those of a
    // default writer.
    PackWriter expected;
    expected.add(source("0x400000B0", "decay", datatool::buildRecordFile(decay)));
    expected.add(source("VBN", "002",
                        datatool::buildRecordFileFromSource(here / "../../data/anim/skeleton_sample.json")));
    EXPECT_EQ(datatool::packFromManifest(manifest, here).build(), expected.build());
}

TEST(PackManifest, RefusesWhatItCannotBuild) {
    // Unknown keys such as "compres" and "scramble" must be refused and not ignored, or a typing
    // mistake would quietly build a pack with default settings.
    const char* manifests[] = {
        R"({"records": [{"type": "MHD", "name": "a"}]})",
        R"({"records": [{"type": "MHD", "name": "a", "text": "x", "hex": "00"}]})",
        R"({"records": [{"type": "MHD", "name": "a", "hex": "0"}]})",
        R"({"records": [{"type": "MHD", "name": "a", "hex": "zz"}]})",
        R"({"records": [{"type": "MHDXX", "name": "a", "text": "x"}]})",
        R"({"records": [{"type": "MHD", "name": "a", "text": "x", "compres": true}]})",
        R"({"scramble": false, "records": []})",
        R"({"records": [{"type": "MHD", "name": 3, "text": "x"}]})",
        R"({"records": [{"type": "MHD", "name": "a", "file": "no/such/file"}]})",
        R"({"scrambled": true})",
        R"({"records": [{"type": "OMO", "name": "a", "source": {"format": "omo", "frames": 3}}]})",
        R"({"records": [{"type": "OMO", "name": "a", "source": {"format": "nothing"}}]})",
        R"({"records": [{"type": "OMO", "name": "a", "source": "no/such/source.json"}]})",
    };
    for (const char* text : manifests) {
        SCOPED_TRACE(text);
        // Accepts any exception, so a new text must be valid JSON, since an error while parsing it
        // would count as a refusal too. The base directory is not expected to exist, which leaves
        // the relative file names with nothing to find.
        EXPECT_ANY_THROW(datatool::packFromManifest(nlohmann::json::parse(text), "/nonexistent"));
    }
}

}  // namespace
