/*
 * Checks the save store from its file format up to its behaviour across restarts, damaged files
 * and failing writes. A test opens the store on the temporary data directory, changes values and
 * flushes; writes finish separately, so WaitForWrites comes before a look at the file or the write
 * counts. Encode and Decode let tests build and read files without a store. The store is reached
 * through a static instance, which the fixture clears after each test.
 */
#include "game/framework/file_save_data_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "game/framework/main_thread_queue.h"
#include "game/framework/prefs_value.h"
#include "platform/core/atomic_file.h"
#include "platform/core/binary_writer.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/utf_text.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

namespace fs = std::filesystem;
using platform::LogType;
using platform::testing::LogCapture;
using ::testing::HasSubstr;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;

// The result is dereferenced without a check, so the file must exist.
std::string ReadFile(const fs::path& path) {
    return *platform::ReadWholeFile(path, nullptr);
}

// Binary mode keeps the bytes unchanged on every platform, and an existing file is replaced.
void WriteFile(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Three pairs, one with Japanese text and one outside the Basic Multilingual Plane, one longer than the
// scrambling table.
const SaveDataTable kSample = {
    {"名前", "ケン"},
    {"emoji\U0001F3AE", "\U0001F600 smile"},
    {"a key longer than sixteen code units", "and a value longer than sixteen as well"},
};

class FileSaveDataStoreTest : public platform::testing::RuntimeTest {
protected:
    // The queue must exist before a store is opened.
    void SetUp() override { addQueue(); }
    void TearDown() override {
        RuntimeTest::TearDown();
        // Cleared after the runtime is torn down, so the next test does not find an instance from
        // this one.
        SaveDataStore::SetInstance(nullptr);
    }
    static void addQueue() { platform::GameObject::Create("queue")->AddComponent<MainThreadQueue>(); }

    FileSaveDataStore& open() { return static_cast<FileSaveDataStore&>(SaveDataStore::Open(dataDir.path())); }
    void restartRuntime() {
        // A restart gives a new runtime without the queue, so it is added again before the store
        // can be opened.
        restart();
        addQueue();
    }
    fs::path file() const { return FileSaveDataStore::FilePath(dataDir.path()); }
    fs::path damaged() const {
        fs::path aside = file();
        // += appends to the file name itself, where / would make a path below it.
        aside += FileSaveDataStore::kDamagedSuffix;
        return aside;
    }
};

TEST_F(FileSaveDataStoreTest, AnEmptyStoreIs28Bytes) {
    FileSaveDataStore& store = open();
    store.ReplaceAll({});
    store.WaitForWrites();
    const std::string bytes = ReadFile(file());
    // 4 bytes of version, 4 of pair count, 4 of digest length and 16 of digest make 28.
    ASSERT_EQ(bytes.size(), 28u);
    // The explicit length 12 is needed because the literal contains zero bytes. The numbers are
    // little-endian: version 2, count 0, digest length 16.
    EXPECT_EQ(bytes.substr(0, 12), std::string("\x02\0\0\0\0\0\0\0\x10\0\0\0", 12));
    EXPECT_EQ(platform::Md5::ToHex(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()) + 12, 16)),
              "d41d8cd98f00b204e9800998ecf8427e");
}

TEST_F(FileSaveDataStoreTest, PairsComeBackInASecondRuntimeAlsoThroughASetting) {
    {
        // The block keeps this reference from being used after the restart, when its store is
        // gone.
        FileSaveDataStore& store = open();
        for (const auto& [key, value] : kSample) store.Set(key, value);
        store.Flush();
        store.WaitForWrites();
    }
    restartRuntime();
    FileSaveDataStore& store = open();
    EXPECT_EQ(store.GetAll(), kSample);
    EXPECT_EQ(store.Get("名前"), "ケン");
    EXPECT_EQ(PrefsValue<std::string>(PrefsStorage::SaveDataStore, "emoji\U0001F3AE", "").get_Value(),
              "\U0001F600 smile");
}

TEST_F(FileSaveDataStoreTest, ChangesSinceTheLastFlushAreWrittenWhenTheStoreGoes) {
    // No flush follows, so the value can reach the second runtime only through the write made
    // while the first one is taken down.
    open().Set("coins", "12");
    restartRuntime();
    EXPECT_EQ(open().Get("coins"), "12");
}

TEST_F(FileSaveDataStoreTest, TheFileHoldsScrambledTextOnly) {
    open().ReplaceAll(kSample);
    open().WaitForWrites();
    const std::string bytes = ReadFile(file());
    EXPECT_EQ(bytes.find("ケン"), std::string::npos);
    EXPECT_EQ(bytes.find("smile"), std::string::npos);
}

TEST_F(FileSaveDataStoreTest, ScramblingRepeatsEvery16CodeUnitsAndStartsAgainForEachText) {
    // 17 units are one more than the table holds: unit 16 uses the same entry as unit 0, while
    // unit 1 uses another.
    const std::u16string units(17, u'a');
    const std::string scrambled = SaveDataStore::Scramble(std::string(17, 'a'));
    const std::u16string back = *platform::Utf8ToUtf16(scrambled);
    ASSERT_EQ(back.size(), 17u);
    EXPECT_EQ(back[16], back[0]);
    EXPECT_NE(back[1], back[0]);
    for (const auto& [key, value] : kSample) {
        // Scrambling is its own inverse, so one function serves both writing and reading.
        EXPECT_EQ(SaveDataStore::Scramble(SaveDataStore::Scramble(key)), key);
        EXPECT_EQ(SaveDataStore::Scramble(SaveDataStore::Scramble(value)), value);
    }
    // Key and value each start at the table's first entry.
    const std::string bytes = FileSaveDataStore::Encode({{"same", "same"}});
    // One length byte plus the scrambled text. The first pair starts at offset 8, after version
    // and count, so equal key and value must give two equal runs of bytes there.
    const std::size_t stored = 1 + SaveDataStore::Scramble("same").size();
    EXPECT_EQ(bytes.substr(8, stored), bytes.substr(8 + stored, stored));
    EXPECT_THROW(SaveDataStore::Scramble("\xff"), std::invalid_argument);
}

TEST_F(FileSaveDataStoreTest, TheDigestCoversThePlainTextsInFileOrder) {
    // Pairs in reverse key order, the digest over that order.
    platform::BinaryWriter writer;
    writer.writeInt32(2);
    writer.writeInt32(2);
    for (const char* text : {"b", "2", "a", "1"}) writer.writeString(SaveDataStore::Scramble(text));
    // The digest covers the plain texts joined as stored, b 2 a 1. A reader that sorted the pairs
    // first, or hashed the scrambled texts, would refuse this file.
    const platform::Md5::Digest digest = SaveDataStore::ComputeDigest("b2a1");
    writer.writeInt32(16);
    writer.writeBytes(std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()));
    WriteFile(file(), writer.bytes());

    EXPECT_THAT(open().GetAll(), UnorderedElementsAre(Pair("a", "1"), Pair("b", "2")));
    // The file was accepted as it is and not set aside.
    EXPECT_FALSE(fs::exists(damaged()));
}

// A save file as it was before the damage, and the damage.
struct Damage {
    const char* name;
    // A plain function pointer, so the damage lambdas cannot capture anything.
    std::string (*apply)(std::string bytes);
};

const Damage kDamages[] = {
    {"Version1",
     [](std::string b) {
         b[0] = 1;
         return b;
     }},
    {"FlippedValueByte",
     [](std::string b) {
         // The last 20 bytes are the digest length and the digest, so the byte 21 from the end is
         // the last one of the last value.
         b[b.size() - 21] ^= 0x01;
         return b;
     }},
    {"FlippedDigestByte",
     [](std::string b) {
         b.back() ^= 0x40;
         return b;
     }},
    {"CutInsideAPair", [](std::string b) { return b.substr(0, 11); }},
    {"CutInsideTheDigest", [](std::string b) { return b.substr(0, b.size() - 1); }},
    {"Empty", [](std::string) { return std::string(); }},
    {"HugeCount",
     [](std::string b) {
         // Replaces the pair count with 0x7fffffff, far more pairs than the file can hold.
         b.replace(4, 4, "\xff\xff\xff\x7f");
         return b;
     }},
    {"HugeStringLength",
     [](std::string b) {
         // Five length bytes with seven bits each give 28 one-bits and then 7 << 28, together
         // 0x7fffffff, for a text that is not there.
         b.replace(8, 1, "\xff\xff\xff\xff\x07");
         return b;
     }},
    {"NegativeDigestLength",
     [](std::string) {
         // Keeps version and count of an empty table and then gives -1 as the digest length.
         return FileSaveDataStore::Encode({}).substr(0, 8) + std::string("\xff\xff\xff\xff", 4);
     }},
};

class DamagedSaveFileTest : public FileSaveDataStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedSaveFileTest, OpensEmptyWithTheFileSetAside) {
    const std::string damagedBytes = GetParam().apply(FileSaveDataStore::Encode(kSample));
    WriteFile(file(), damagedBytes);
    LogCapture log;

    FileSaveDataStore& store = open();
    EXPECT_TRUE(store.IsOpen());
    EXPECT_TRUE(store.GetAll().empty());
    EXPECT_FALSE(fs::exists(file()));
    // The damaged bytes are moved aside unchanged, so nothing of the old file is lost.
    EXPECT_EQ(ReadFile(damaged()), damagedBytes);
    EXPECT_EQ(log.count(LogType::Error), 1u);
    EXPECT_TRUE(log.contains("SaveDataStore: cannot read"));

    // The next write starts a fresh file and leaves the damaged one alone.
    store.SetAndSave("k", "v");
    store.WaitForWrites();
    EXPECT_EQ(FileSaveDataStore::Decode(ReadFile(file())), (SaveDataTable{{"k", "v"}}));
    EXPECT_EQ(ReadFile(damaged()), damagedBytes);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedSaveFileTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// Goes through every prefix and every bit, so each part of the format is covered: version, count,
// lengths, texts and digest. The undamaged bytes are decoded first to show that the refusals come
// from the damage.
TEST(SaveFileDecode, EveryTruncationAndEverySingleFlippedBitIsRefused) {
    const std::string bytes = FileSaveDataStore::Encode(kSample);
    ASSERT_EQ(FileSaveDataStore::Decode(bytes), kSample);
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_THROW(FileSaveDataStore::Decode(bytes.substr(0, size)), SaveFileError) << size;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped = bytes;
            flipped[i] = static_cast<char>(flipped[i] ^ (1 << bit));
            EXPECT_THROW(FileSaveDataStore::Decode(flipped), SaveFileError) << i << ":" << bit;
        }
    }
}

TEST(SaveFileDecode, TheVersionErrorNamesBothVersions) {
    std::string bytes = FileSaveDataStore::Encode({});
    bytes[0] = 1;
    try {
        FileSaveDataStore::Decode(bytes);
        FAIL();
    } catch (const SaveFileError& e) {
        EXPECT_THAT(e.what(), HasSubstr("version 1 where 2"));
    }
}

TEST_F(FileSaveDataStoreTest, AnUnchangedValueOrAbsentRemovalStartsNoWrite) {
    FileSaveDataStore& store = open();
    store.SetAndSave("k", "v");
    store.WaitForWrites();
    ASSERT_EQ(store.CompletedWrites(), 1);

    store.Set("k", "v");
    store.Remove("absent");
    // Setting an equal value or removing an absent key does not mark the store dirty, and the
    // flush after it has nothing to write.
    EXPECT_FALSE(store.IsDirty());
    store.Flush();
    store.WaitForWrites();
    EXPECT_EQ(store.CompletedWrites(), 1);
}

TEST_F(FileSaveDataStoreTest, OpenTwiceLoadsOnce) {
    WriteFile(file(), FileSaveDataStore::Encode({{"k", "first"}}));
    FileSaveDataStore& store = open();
    // Changes the file behind the open store. A second Open that read again would return "second"
    // instead of the values in memory.
    WriteFile(file(), FileSaveDataStore::Encode({{"k", "second"}}));
    EXPECT_EQ(&open(), &store);
    EXPECT_EQ(store.Get("k"), "first");
}

TEST_F(FileSaveDataStoreTest, AWriteKilledBeforeItsRenameLeavesThePreviousFileReadable) {
    WriteFile(file(), FileSaveDataStore::Encode(kSample));
    fs::path temp = file();
    temp += ".tmp";
    // A temporary file cut after 9 bytes: version, count and one byte of the first length. Opening
    // must neither read it nor take it as damage to the real file.
    WriteFile(temp, FileSaveDataStore::Encode({{"new", "value"}}).substr(0, 9));

    EXPECT_EQ(open().GetAll(), kSample);
    EXPECT_FALSE(fs::exists(damaged()));
}

// A child process runs the store's own flush and is killed where the new file is on disk but not yet
// renamed; only a kill at that point ends it by SIGKILL, so the hook was reached.
TEST_F(FileSaveDataStoreTest, AProcessKilledBetweenFlushAndRenameLeavesThePreviousValues) {
    WriteFile(file(), FileSaveDataStore::Encode(kSample));
    // The parent has not opened the store yet, so its open() below reads what the child left on
    // disk. If the hook is never reached, the child leaves through _Exit(0) and the signal check
    // fails.
    EXPECT_EXIT(
        {
            platform::SetAtomicWriteHook([](const fs::path&) { ::raise(SIGKILL); });
            FileSaveDataStore& store = open();
            store.SetAndSave("new", "value");
            store.WaitForWrites();
            std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGKILL), "");

    EXPECT_EQ(open().GetAll(), kSample);
    EXPECT_FALSE(fs::exists(damaged()));
}

TEST_F(FileSaveDataStoreTest, AFailedWriteIsWrittenAgainAtTheNextFlush) {
    FileSaveDataStore& store = open();
    // A directory where the file belongs: the rename over it fails.
    fs::create_directories(file() / "blocker");
    LogCapture log;
    store.SetAndSave("k", "v");
    store.WaitForWrites();
    EXPECT_EQ(store.FailedWrites(), 1);
    // The failed write marks the store dirty again, which is why the flush below has something to
    // write without another Set.
    EXPECT_TRUE(store.IsDirty());
    EXPECT_TRUE(log.contains("SaveDataStore: the save file was not written"));

    fs::remove_all(file());
    store.Flush();
    store.WaitForWrites();
    EXPECT_EQ(store.CompletedWrites(), 1);
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(FileSaveDataStore::Decode(ReadFile(file())), (SaveDataTable{{"k", "v"}}));
}

TEST_F(FileSaveDataStoreTest, TheLoopFlushesEvery60SecondsOfGameTime) {
    FileSaveDataStore& store = open();
    store.Set("k", "1");
    // Four ticks make a second, so the count must still be 0 at 59 s and becomes 1 with the next
    // four ticks.
    tick(59 * 4);  // 59 s
    store.WaitForWrites();
    EXPECT_EQ(store.CompletedWrites(), 0);
    tick(4);
    store.WaitForWrites();
    EXPECT_EQ(store.CompletedWrites(), 1);

    // Paused game time holds the loop back.
    store.Set("k", "2");
    platform::Time::setTimeScale(0.0f);
    // 61 s of frames pass with the time scale at 0, so no game time is added and the change stays
    // unwritten.
    tick(61 * 4);
    store.WaitForWrites();
    EXPECT_EQ(store.CompletedWrites(), 1);
    platform::Time::setTimeScale(1.0f);
    tick(60 * 4);
    store.WaitForWrites();
    EXPECT_EQ(store.CompletedWrites(), 2);
    EXPECT_EQ(FileSaveDataStore::Decode(ReadFile(file())), (SaveDataTable{{"k", "2"}}));
}

TEST_F(FileSaveDataStoreTest, AutoSaveWritesAfterEveryChange) {
    FileSaveDataStore& store = open();
    store.EnableAutoSave();
    store.Set("k", "v");
    store.WaitForWrites();
    EXPECT_EQ(FileSaveDataStore::Decode(ReadFile(file())), (SaveDataTable{{"k", "v"}}));
    store.SetAutoSave(false);
    store.Set("k", "w");
    // With automatic saving off again, the change stays in memory until a flush.
    EXPECT_TRUE(store.IsDirty());
}

TEST_F(FileSaveDataStoreTest, OperationsNeedAnOpenStoreAndUtf8Text) {
    // The object exists before it is opened, but reading and writing throw until then, and
    // SaveDataStore::Instance() refuses to hand it out.
    platform::Ref<FileSaveDataStore> store = FileSaveDataStore::Instance();
    EXPECT_THROW(store->Get("k"), SaveDataStoreError);
    EXPECT_THROW(store->Set("k", "v"), SaveDataStoreError);
    EXPECT_THROW(store->GetAll(), SaveDataStoreError);
    EXPECT_THROW(SaveDataStore::Instance(), SaveDataStoreError);

    open();
    EXPECT_EQ(&SaveDataStore::Instance(), store.get());
    // \xc3 announces a second byte that \x28 is not. The key on the next line encodes a surrogate,
    // which UTF-8 does not allow.
    EXPECT_THROW(store->Set("k", std::string("\xc3\x28")), std::invalid_argument);
    EXPECT_THROW(store->Set("\xed\xa0\x80", "v"), std::invalid_argument);
    // The text is refused before the table changes, so nothing is left to flush.
    EXPECT_FALSE(store->IsDirty());
}

TEST_F(FileSaveDataStoreTest, DeleteFileRemovesTheSaveFileOnly) {
    WriteFile(file(), FileSaveDataStore::Encode(kSample));
    SaveDataStore::DeleteFile(dataDir.path());
    EXPECT_FALSE(fs::exists(file()));
    // Deleting a file that is already gone is not an error.
    EXPECT_NO_THROW(SaveDataStore::DeleteFile(dataDir.path()));
}

// Flushes while writes run: the file ends with the newest table, whatever order the writers finish in.
TEST_F(FileSaveDataStoreTest, OverlappingFlushesEndWithTheNewestTable) {
    FileSaveDataStore& store = open();
    for (int i = 0; i < 200; ++i) {
        store.Set("counter", std::to_string(i));
        store.Set("key" + std::to_string(i % 7), std::to_string(i));
        store.Flush();
        // Reads now and then, at rounds 0, 50, 100 and 150, while writes may still be running.
        if (i % 50 == 0) (void)store.Get("counter");
    }
    store.WaitForWrites();
    EXPECT_EQ(FileSaveDataStore::Decode(ReadFile(file())), store.GetAll());
    EXPECT_EQ(store.Get("counter"), "199");
    // Only a lower bound, since the test fixes the final content and not how many writes lead to
    // it.
    EXPECT_GE(store.CompletedWrites(), 1);
}

}  // namespace
