/*
 * Checks JSON conversion, directory copying and clearing, and the relay that turns text payloads
 * into JSON events. The directory tests build real trees in a temporary directory with WriteFile
 * and read results back with ReadFile. The relay tests go through the static MessageHub, so its
 * listeners are reset around each of them.
 */
#include "game/framework/data_util.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "game/framework/json_event_relay.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

namespace fs = std::filesystem;
using platform::testing::LogCapture;
using platform::testing::TempDir;

// Parent directories come first because std::ofstream does not create them. The temporary stream
// closes at the end of its statement, so the text is on file before the next step.
void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// A file that cannot be opened reads as an empty string, not as a failure.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(DataUtil, JsonTextIsIndentedAndBadTextLogsWithoutThrowing) {
    const std::map<std::string, int> scores{{"a", 1}};
    EXPECT_EQ(DataUtil::ToJson(scores), "{\n    \"a\": 1\n}");
    EXPECT_EQ(DataUtil::ParseJson("{\"a\": [1, 2]}")->at("a").size(), 2u);

    LogCapture log;
    // Invalid UTF-8 cannot be dumped; a broken text cannot be parsed. Both messages carry braces.
    EXPECT_EQ(DataUtil::ToJson(std::string("\xff{0}")), "");
    EXPECT_FALSE(DataUtil::ParseJson("{\"a\": {0}").has_value());
    EXPECT_TRUE(log.contains(DataUtil::kToJsonFailed));
    EXPECT_TRUE(log.contains(DataUtil::kParseJsonFailed));
}

TEST(DataUtil, CopyDirectoryCopiesTheTreeAndOverwritesTopFilesOnlyWhenAsked) {
    const TempDir dir;
    const fs::path source = dir.path() / "src";
    const fs::path destination = dir.path() / "out" / "deep";
    WriteFile(source / "top.txt", "new top");
    WriteFile(source / "sub" / "inner.txt", "new inner");
    WriteFile(destination / "top.txt", "old top");
    WriteFile(destination / "sub" / "inner.txt", "old inner");

    DataUtil::CopyDirectory(source, destination, false);
    EXPECT_EQ(ReadFile(destination / "top.txt"), "old top");
    // The overwrite flag governs top-level files only: with false, top.txt keeps "old top" while
    // sub/inner.txt is still replaced.
    EXPECT_EQ(ReadFile(destination / "sub" / "inner.txt"), "new inner");
    DataUtil::CopyDirectory(source, destination, true);
    EXPECT_EQ(ReadFile(destination / "top.txt"), "new top");
}

TEST(DataUtil, CopyDirectoryBetweenPathsDifferingInCaseCopiesNothing) {
    const TempDir dir;
    WriteFile(dir.path() / "Data" / "a.txt", "a");
    // The paths are compared without regard to case, so even with overwriting on, no DATA
    // directory appears.
    DataUtil::CopyDirectory(dir.path() / "Data", dir.path() / "DATA", true);
    EXPECT_FALSE(fs::exists(dir.path() / "DATA"));
}

TEST(DataUtil, ClearDirectoryEmptiesButKeepsTheDirectory) {
    const TempDir dir;
    WriteFile(dir.path() / "c" / "a.txt", "a");
    WriteFile(dir.path() / "c" / "sub" / "deeper" / "b.txt", "b");
    DataUtil::ClearDirectory(dir.path() / "c");
    EXPECT_TRUE(fs::is_directory(dir.path() / "c"));
    EXPECT_TRUE(fs::is_empty(dir.path() / "c"));
    EXPECT_THROW(DataUtil::ClearDirectory(dir.path() / "missing"), fs::filesystem_error);
}

class JsonEventRelayTest : public ::testing::Test {
protected:
    void SetUp() override { MessageHub::Reset(); }
    // Drops the listener, whose lambda refers to a vector local to the test body.
    void TearDown() override { MessageHub::Reset(); }
};

TEST_F(JsonEventRelayTest, PublishesParsedPayloadsAndLogsBadOnes) {
    std::vector<platform::Json> received;
    MessageHub::AddListener<platform::Json>(
        JsonEventRelay<>::kEventName, [&](const platform::Json& record) { received.push_back(record); });
    const JsonEventRelay<> relay;
    relay.Handle(TextPayload("{\"id\": 3}"));
    relay.Handle(std::string("[1]"));
    // An empty payload publishes nothing, so the count stays at two: the object and the array.
    relay.Handle(std::any{});
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].at("id"), 3);

    // Capture starts only here, so the two entries belong to the broken text and to the int
    // payload, one each.
    LogCapture log;
    relay.Handle(std::string("{broken {0}"));
    relay.Handle(42);
    EXPECT_EQ(received.size(), 2u);
    EXPECT_EQ(log.entries().size(), 2u);
}

}  // namespace
