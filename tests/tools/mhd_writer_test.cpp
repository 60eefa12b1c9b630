// The motion-head writer and its JSON source against the engine's motion-head data: the layout the
// engine reads back, the script file beside its source, and the sources the writer refuses.
#include "tools/datatool/mhd_writer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "fighter/motion/motion_head_data.h"
#include "tools/datatool/record_source.h"

namespace {

using nlohmann::json;

// The bytes are copied into a shared array because the handle's attach takes shared storage, so
// the caller's vector may be a temporary. The check is EXPECT rather than ASSERT since ASSERT can
// only be used in a function returning void; after a failed attach the test still goes on with the
// handle.
std::shared_ptr<CharacterMotHeadDataFileHandle> attach(const std::vector<uint8_t>& bytes) {
    std::shared_ptr<uint8_t[]> copy(new uint8_t[bytes.size()]);
    std::memcpy(copy.get(), bytes.data(), bytes.size());
    auto file = std::make_shared<CharacterMotHeadDataFileHandle>();
    EXPECT_TRUE(file->attach(copy, bytes.size()));
    return file;
}

TEST(MhdWriter, TheEngineReadsBackWhatTheSourceSays) {
    const json source = json::parse(R"({
        "format": "mhd", "scriptText": "script = {}",
        "headers": [ { "name": "punch", "handlers": "exit", "extra": 9, "length": 40, "blend": 3,
                       "lines": [ null, { "motion": "base/punch", "start": -10, "end": -1, "speed": 0.5,
                                          "weight": 0.75, "flags": 6 } ] },
                     { "handlers": "both" } ] })");
    const std::vector<uint8_t> bytes = datatool::buildRecordFile(source);
    // Only the first three bytes are compared. Copying them into an integer and viewing it as
    // characters again keeps their order in memory, so the check does not depend on the host's
    // byte order.
    uint32_t magic;
    std::memcpy(&magic, bytes.data(), 4);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&magic), 3), "MHD");

    const auto file = attach(bytes);
    EXPECT_EQ(file->chunk(), "script = {}");
    ASSERT_EQ(file->recordCount(), 2);
    const auto* punch = file->findHeader("punch");
    ASSERT_NE(punch, nullptr);
    const CharacterMotHeadDataFileHandle::HeaderRecord& record = *punch->record;
    // A null line keeps its slot: the motion written second in the source must come back at index
    // 1, not move down to 0.
    EXPECT_EQ(record.lines[0].motion, nullptr);
    EXPECT_STREQ(record.lines[1].motion, "base/punch");
    // Exact comparison works here because -10, -1, 0.5 and 0.75 are all exactly representable as
    // floats.
    EXPECT_EQ(record.lines[1].start, -10.0f);
    EXPECT_EQ(record.lines[1].end, -1.0f);
    EXPECT_EQ(record.lines[1].speed, 0.5f);
    EXPECT_EQ(record.lines[1].weight, 0.75f);
    EXPECT_EQ(record.lines[1].flags, 6);
    EXPECT_FALSE(record.flagsEnterHandler());
    EXPECT_TRUE(record.flagsExitHandler());
    EXPECT_EQ(record.extra, 9);
    EXPECT_EQ(record.fixedLength, 40);
    EXPECT_EQ(record.defaultBlend, 3);
    // The second header gives nothing but its handlers. A missing name reads back as a null
    // pointer, not as an empty string, and a missing extra as -1, not 0.
    EXPECT_EQ(file->record(1)->name, nullptr);
    EXPECT_TRUE(file->record(1)->flagsEnterHandler());
    EXPECT_EQ(file->record(1)->extra, -1);
}

// A table source has no headers, so the engine must report the file as converted and count no
// records.
TEST(MhdWriter, ATableIsWrittenAsJsonText) {
    const auto file =
        attach(datatool::buildRecordFile(json::parse(R"({"format": "mhd", "table": {"a": [1, 2.5]}})")));
    EXPECT_TRUE(file->isConverted());
    EXPECT_EQ(file->recordCount(), 0);
}

TEST(MhdWriter, AScriptFileIsReadBesideItsSource) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "mhd_writer_test";
    std::filesystem::create_directories(dir);
    // Each stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the builder opens the file. The script is named without a directory and must be found
    // next to the JSON, not in the working directory.
    std::ofstream(dir / "fighter.lua") << "script = { from = 'file' }";
    std::ofstream(dir / "fighter.json") << R"({"format": "mhd", "script": "fighter.lua", "headers": []})";
    const auto file = attach(datatool::buildRecordFileFromSource(dir / "fighter.json"));
    EXPECT_EQ(file->chunk(), "script = { from = 'file' }");
    std::filesystem::remove_all(dir);
}

TEST(MhdWriter, AListOfScriptFilesIsJoinedInOrderLineByLine) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "mhd_writer_list_test";
    std::filesystem::create_directories(dir);
    // This text has no final newline while moves.lua has one. The joined chunk must gain a line
    // break after the first and no second one after the other. A file listed twice is also joined
    // twice.
    std::ofstream(dir / "common.lua") << "script = {}";
    std::ofstream(dir / "moves.lua") << "script.a = 1\n";
    std::ofstream(dir / "fighter.json")
        << R"({"format": "mhd", "script": ["common.lua", "moves.lua", "common.lua"], "headers": []})";
    const auto file = attach(datatool::buildRecordFileFromSource(dir / "fighter.json"));
    EXPECT_EQ(file->chunk(), "script = {}\nscript.a = 1\nscript = {}");
    std::filesystem::remove_all(dir);
}

TEST(MhdWriter, SourcesItCannotWriteAreRefused) {
    for (const char* text : {
             R"({"format": "mhd"})",
             R"({"format": "mhd", "scriptText": "a", "tableText": "[]"})",
             R"({"format": "mhd", "scriptText": 5})",
             R"({"format": "mhd", "script": []})",
             R"({"format": "mhd", "script": ["a.lua", 5]})",
             R"({"format": "mhd", "scriptText": "a", "headers": {}})",
             R"({"format": "mhd", "scriptText": "a", "headers": [5]})",
             R"({"format": "mhd", "scriptText": "a", "headers": [{"handlers": "sometimes"}]})",
             R"({"format": "mhd", "scriptText": "a", "headers": [{"lines": [null, null, null]}]})",
             R"({"format": "mhd", "scriptText": "a", "headers": [{"name": 3}]})",
             R"({"format": "mhd", "scriptText": "a", "headers": [{"lines": [{"speed": "fast"}]}]})",
             R"({"format": "mhd", "scriptText": "a", "headers": [{"name": "a\u0000b"}]})",
         }) {
        // Each text is valid JSON with one thing wrong. The exception type matters: the JSON
        // library's own parse and type errors do not derive from invalid_argument, so they would
        // fail this check.
        EXPECT_THROW(datatool::buildRecordFile(json::parse(text)), std::invalid_argument) << text;
    }
    // A script file that cannot be found is reported as runtime_error, which is unrelated to
    // invalid_argument, so callers can tell a bad source from a missing file.
    EXPECT_THROW(
        datatool::buildRecordFile(json::parse(R"({"format": "mhd", "script": "/no/such/file.lua"})")),
        std::runtime_error);
}

}  // namespace
