// The zip utility: archives of files under their names, extraction that overwrites, and the checks on
// downloaded archives (unsafe names, the folder's bounds, the size cap, damaged bytes).
#include "game/framework/zip_utility.h"

#include <gtest/gtest.h>
#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/platform/core/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A missing file reads as an empty string, not as a failure. Comparing with non-empty text
// therefore also proves that the file exists.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Existing content is truncated. The stream is a temporary, so the file is flushed and closed when
// the statement ends and can be read at once.
void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// An archive with entries of any name, as a hostile server could send.
void WriteArchive(const fs::path& path, const std::vector<std::pair<std::string, std::string>>& entries) {
    // Written with minizip directly, so that each name goes into the archive exactly as given,
    // without passing through the utility under test.
    zipFile archive = zipOpen64(path.string().c_str(), APPEND_STATUS_CREATE);
    // A failed assertion in a helper leaves the helper only; the calling test goes on.
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, body] : entries) {
        zip_fileinfo info{};
        ASSERT_EQ(zipOpenNewFileInZip64(archive, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                        Z_DEFLATED, Z_DEFAULT_COMPRESSION, 1),
                  ZIP_OK);
        zipWriteInFileInZip(archive, body.data(), static_cast<unsigned>(body.size()));
        zipCloseFileInZip(archive);
    }
    // Closing writes the central directory, without which the archive cannot be opened for
    // reading.
    zipClose(archive, nullptr);
}

class ZipUtilityTest : public ::testing::Test {
protected:
    // The size cap is static and shared by all tests, so a test that lowers it must not pass the
    // low value on to the next one.
    ~ZipUtilityTest() override { ZipUtility::set_SizeCap(ZipUtility::kDefaultSizeCap); }
    // Declared first because the two paths below are built from it. Neither path is created here:
    // the archive and the output folder appear when a test makes them.
    platform::testing::TempDir temp;
    fs::path archive = temp.path() / "bundle.zip";
    fs::path out = temp.path() / "out";
};

TEST_F(ZipUtilityTest, TwoSameNamedFilesFromTwoFoldersGiveTwoEntriesOfThatName) {
    WriteFile(temp.path() / "a" / "Cards.json", "first");
    WriteFile(temp.path() / "b" / "Cards.json", "second");
    ZipUtility::Zip(archive.string(), {(temp.path() / "a" / "Cards.json").string(),
                                       (temp.path() / "b" / "Cards.json").string()});
    // Read with minizip, since extraction would merge the two entries into one file and hide that
    // both are stored.
    unzFile reader = unzOpen64(archive.string().c_str());
    ASSERT_NE(reader, nullptr);
    std::vector<std::string> names;
    for (int s = unzGoToFirstFile(reader); s == UNZ_OK; s = unzGoToNextFile(reader)) {
        // Ample for the ten characters of each name here.
        char name[256];
        unzGetCurrentFileInfo64(reader, nullptr, name, sizeof name, nullptr, 0, nullptr, 0);
        names.emplace_back(name);
    }
    unzClose(reader);
    EXPECT_EQ(names, (std::vector<std::string>{"Cards.json", "Cards.json"}));
    // Extracting them: the library's order, the later entry wins.
    ZipUtility::Unzip(archive.string(), out.string());
    // Both entries map to the same path, so the one zipped second overwrites the first.
    EXPECT_EQ(ReadFile(out / "Cards.json"), "second");
}

TEST_F(ZipUtilityTest, ExtractionReplacesAnExistingFileAndKeepsFolders) {
    // The name ending in a slash is a folder entry and has no content.
    WriteArchive(archive, {{"Cards.json", "new"}, {"sub/", ""}, {"sub/Deep.json", "deep"}});
    // Longer than the new text on purpose: overwriting without truncation would leave "new text
    // that is longer".
    WriteFile(out / "Cards.json", "old text that is longer");
    ZipUtility::Unzip(archive.string(), out.string());
    EXPECT_EQ(ReadFile(out / "Cards.json"), "new");
    EXPECT_EQ(ReadFile(out / "sub" / "Deep.json"), "deep");
}

// Unsafe names are skipped with an error; their files are missing, the rest are extracted.
TEST_F(ZipUtilityTest, UnsafeEntriesAreSkippedAndNothingLandsOutside) {
    // The third name climbs out halfway: a, back to the output folder, up to its parent, then x.
    // The others cover a leading parent step, an absolute path, a drive letter, a backslash and a
    // bare parent name.
    const std::vector<std::string> unsafe = {"../evil",  "../x",        "a/../../x", "/abs",
                                             "C:/drive", "back\\slash", ".."};
    for (const std::string& name : unsafe) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ZipUtility::IsSafeEntryName(name));
        // Each round starts without the former output and archive, so the file count at its end
        // belongs to this name alone.
        fs::remove_all(out);
        fs::remove(archive);
        WriteArchive(archive, {{name, "payload"}, {"ok.json", "fine"}});
        platform::testing::LogCapture log;
        ZipUtility::Unzip(archive.string(), out.string());
        // The log has to name the skipped entry, so that it can be traced in the archive.
        EXPECT_TRUE(log.contains(name));
        EXPECT_EQ(ReadFile(out / "ok.json"), "fine");
        // From the output folder, one step up is the temp folder, so an escaping file would appear
        // right there.
        EXPECT_FALSE(fs::exists(temp.path() / "evil"));
        EXPECT_FALSE(fs::exists(temp.path() / "x"));
        EXPECT_FALSE(fs::exists("/abs"));
        std::size_t files = 0;
        // The count also catches a payload written under a changed name or inside the output
        // folder, which the path checks above would miss. Folders are not counted.
        for (const auto& entry : fs::recursive_directory_iterator(temp.path()))
            files += entry.is_regular_file();
        EXPECT_EQ(files, 2u);  // the archive and ok.json
    }
    // Dots are refused only as a whole path part; within a name or at its start they are allowed.
    for (const char* name : {"a.json", "a/b.json", "a..b", ".hidden"})
        EXPECT_TRUE(ZipUtility::IsSafeEntryName(name));
}

TEST_F(ZipUtilityTest, AnEntryThroughALinkOutOfTheFolderIsSkipped) {
    // The folder has to exist before extraction, so that the link can be placed in it.
    fs::create_directories(out);
    fs::create_directories(temp.path() / "elsewhere");
    fs::create_directory_symlink(temp.path() / "elsewhere", out / "link");
    // The name holds no parent step and is relative, so the text alone does not show that the path
    // leaves the folder; the link does.
    WriteArchive(archive, {{"link/escape.json", "x"}});
    ZipUtility::Unzip(archive.string(), out.string());
    EXPECT_FALSE(fs::exists(temp.path() / "elsewhere" / "escape.json"));
}

TEST_F(ZipUtilityTest, ExtractionStopsPastTheSizeCap) {
    // The cap covers the sum of the entries: 600 + 600 = 1200 exceeds 1000, though each file alone
    // would fit. The last file of one byte would fit after the first, but extraction has ended by
    // then. What was already written stays.
    ZipUtility::set_SizeCap(1000);
    WriteArchive(
        archive,
        {{"small.json", std::string(600, 'a')}, {"big.json", std::string(600, 'b')}, {"after.json", "c"}});
    platform::testing::LogCapture log;
    ZipUtility::Unzip(archive.string(), out.string());
    EXPECT_TRUE(fs::exists(out / "small.json"));
    EXPECT_FALSE(fs::exists(out / "big.json"));
    EXPECT_FALSE(fs::exists(out / "after.json"));
    EXPECT_TRUE(log.contains(ZipUtility::kSizeCapReached));
    EXPECT_EQ(ZipUtility::kDefaultSizeCap, 256ull * 1024 * 1024);
}

TEST_F(ZipUtilityTest, NotAZipOrAMissingArchiveExtractsNothing) {
    // Two different failures: a file that opens but is no archive, and a path with no file.
    // Neither may throw.
    WriteFile(archive, "this is not an archive");
    ZipUtility::Unzip(archive.string(), out.string());
    ZipUtility::Unzip((temp.path() / "missing.zip").string(), out.string());
    // Whether the output folder itself gets created is left open.
    EXPECT_TRUE(!fs::exists(out) || fs::is_empty(out));
}

TEST_F(ZipUtilityTest, ADamagedEntryLeavesNoFile) {
    WriteArchive(archive, {{"table.json", std::string(4000, 'q')}});
    std::string bytes = ReadFile(archive);
    // The local header takes 30 bytes, the name table.json 10 and the zip64 extra field 20, so
    // index 60 is the first compressed byte. XOR with a non-zero value is certain to change it.
    bytes[60] = static_cast<char>(bytes[60] ^ 0x55);  // inside the compressed data
    WriteFile(archive, bytes);
    platform::testing::LogCapture log;
    ZipUtility::Unzip(archive.string(), out.string());
    EXPECT_TRUE(log.contains(ZipUtility::kDamaged));
    // A partly written file must not remain, since it could pass for a complete one.
    EXPECT_FALSE(fs::exists(out / "table.json"));
}

}  // namespace
