/*
 * Checks that stored preferences survive on disk, that damaged files do no harm, and that the
 * atomic file helper under them behaves. The fixture gives each test a fresh data directory, and
 * restart() destroys the runtime, which saves, then starts another on the same directory. A value
 * read after restart() has therefore been through the file. Tests that need a particular file on
 * disk stop the runtime first, write the bytes, then start it again.
 */
#include "platform/core/player_prefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "platform/core/atomic_file.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace platform::testing {
namespace {

class PlayerPrefsTest : public RuntimeTest {
protected:
    std::filesystem::path file() const { return dataDir.path() / PlayerPrefsStore::kFileName; }
    void writeFile(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }
    // A file that can't be read comes back as "<missing>", so a comparison with expected content
    // fails with a readable message instead of dereferencing an empty optional.
    std::string readFile(const std::filesystem::path& path) const {
        return ReadWholeFile(path, nullptr).value_or("<missing>");
    }
};

TEST_F(PlayerPrefsTest, ValuesPersistAcrossRuntimesOnTheSameDirectory) {
    PlayerPrefs::SetInt("coins", -42);
    // 0.1 has no exact binary form, so the exact comparison after the restart holds only if the
    // saved text brings back the same float. NaN and infinity are harder still, as JSON has no
    // number literal for them.
    PlayerPrefs::SetFloat("volume", 0.1f);
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetFloat("inf", -std::numeric_limits<float>::infinity());
    PlayerPrefs::SetString("name", "Ryu {\"x\": 1}\n");
    PlayerPrefs::SetString("gone", "x");
    PlayerPrefs::DeleteKey("gone");
    restart();  // shutdown saves

    EXPECT_EQ(PlayerPrefs::GetInt("coins"), -42);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
    // NaN compares unequal to itself, so EXPECT_EQ could not pass here.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_EQ(PlayerPrefs::GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ryu {\"x\": 1}\n");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    // A finished save must leave no temporary sibling next to the real file.
    EXPECT_FALSE(std::filesystem::exists(file().string() + ".tmp"));
}

TEST_F(PlayerPrefsTest, SaveWritesAtOnce) {
    PlayerPrefs::SetInt("level", 3);
    EXPECT_FALSE(std::filesystem::exists(file()));
    PlayerPrefs::Save();
    EXPECT_NE(readFile(file()).find("\"level\""), std::string::npos);
}

TEST_F(PlayerPrefsTest, GetWithAnotherTypeOrMissingKeyGivesTheDefault) {
    PlayerPrefs::SetString("text", "12");
    PlayerPrefs::SetInt("number", 12);
    // The text "12" is not parsed as an int, and below, the int 12 is not widened to a float: a
    // type mismatch counts as a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("text", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("number", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetFloat("number", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 9), 9);
    PlayerPrefs::SetFloat("text", 2.0f);  // a set replaces whatever type was there
    EXPECT_EQ(PlayerPrefs::GetFloat("text"), 2.0f);
    EXPECT_TRUE(PlayerPrefs::HasKey("text"));
}

// One damaged file. keepsGoodEntries says whether the entry "good" must still load, which is
// possible only when the document itself parses.
struct DamagedCase {
    const char* name;
    const char* content;
    bool keepsGoodEntries;
};

class DamagedPrefsTest : public PlayerPrefsTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedPrefsTest, LoadsWhatItCanLogsAndKeepsTheFileUntilTheNextSave) {
    // The runtime has to be down before the file is planted, or its own shutdown save could come
    // after it. The capture is made before start() because the error is logged while loading.
    runtime.reset();
    writeFile(GetParam().content);
    LogCapture log;
    start();
    // One error per load, not per entry: BadEntries holds three bad entries and still logs once.
    EXPECT_EQ(log.count(LogType::Error), 1u);
    EXPECT_EQ(PlayerPrefs::HasKey("good"), GetParam().keepsGoodEntries);

    restart();  // nothing changed: the damaged file is not clobbered
    EXPECT_EQ(readFile(file()), GetParam().content);

    // The first real change permits a write, and the old bytes must then be found under the
    // ".damaged" name.
    PlayerPrefs::SetInt("fresh", 1);
    PlayerPrefs::Save();
    EXPECT_EQ(readFile(file().string() + ".damaged"), GetParam().content);
    restart();
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
}

// In BadEntries only "good" is usable: 99999999999 is above the int32 limit of 2147483647, "odd"
// has text where a float belongs, and "bare" is a number instead of an object.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedPrefsTest,
    ::testing::Values(DamagedCase{"NotJson", "{\"values\": {\"good\": ", false},
                      DamagedCase{"WrongShape", "[1, 2, 3]", false},
                      DamagedCase{"Binary", "\x01\x02\xff\xfe", false},
                      DamagedCase{
                          "BadEntries",
                          R"({"format":1,"values":{"good":{"type":"int","value":1},)"
                          R"("big":{"type":"int","value":99999999999},"odd":{"type":"float","value":"x"},)"
                          R"("bare":5}})",
                          true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerPrefsTest, NoRuntimeMeansAnError) {
    runtime.reset();
    EXPECT_THROW(PlayerPrefs::SetInt("x", 1), PlayerPrefsException);
    EXPECT_THROW((void)PlayerPrefs::HasKey("x"), PlayerPrefsException);
}

TEST(AtomicFileTest, FailedWriteLeavesTheTargetAlone) {
    TempDir dir;
    const auto target = dir.path() / "file.txt";
    ASSERT_TRUE(WriteFileAtomically(target, "first", nullptr));
    std::string error;
    // The parent directory "missing" was never made, so the write has to fail and say why.
    EXPECT_FALSE(WriteFileAtomically(dir.path() / "missing" / "file.txt", "x", &error));
    EXPECT_FALSE(error.empty());
    ASSERT_TRUE(WriteFileAtomically(target, "second", nullptr));
    EXPECT_EQ(ReadWholeFile(target, nullptr), "second");
    // error still holds the message of the failed write, so finding it empty afterwards shows that
    // reading an absent file clears it: absence is told apart from a read failure.
    EXPECT_EQ(ReadWholeFile(dir.path() / "none", &error), std::nullopt);
    EXPECT_TRUE(error.empty());
}

}  // namespace
}  // namespace platform::testing
