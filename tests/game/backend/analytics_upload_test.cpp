// The analytics tracker: the priority queue, the upload outcomes and the queue file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/backend/analytics/http_service.h"
#include "game/backend/analytics_tracker.h"
#include "game/backend/game_analytics_tracker.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "platform/core/application_messages.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

namespace fs = std::filesystem;

// The transport's fixed-format error text: the status at characters 53-55.
std::string ErrorText(const std::string& status) {
    std::string text = "HTTP/1.1 request to the analytics endpoint failed: [";
    // Pads or cuts the prefix so that the status begins exactly at the offset the tracker reads,
    // whatever the wording before it. The prefix has 52 characters, so an offset of 53 adds one
    // space.
    text.resize(AnalyticsTracker::kStatusOffset, ' ');
    return text + status + " ] upload refused";
}

// A record with only the fields the queue policy tests look at: the type, which decides who gives
// way, and a name to recognise it by.
AnalyticsTracker::RecordPtr Record(std::int32_t type, const std::string& name = "e") {
    auto record = std::make_shared<AnalyticsRecord>();
    record->Type = type;
    record->EventName = name;
    return record;
}

// -- The queue policy. --

struct QueueCase {
    // The queue before a record is added, the type of that record, and the size and latch expected
    // afterwards.
    const char* name;
    std::vector<std::int32_t> queued;
    std::int32_t added;
    std::size_t size;
    bool full;
    // The type of the record that went, or 0 when none went.
    std::int32_t removedFront;
};

std::vector<std::int32_t> Repeat(std::size_t n, std::int32_t type) {
    return std::vector<std::int32_t>(n, type);
}

// A record of a high type stands at the front, so the queue has to search past it for one that may
// go.
std::vector<std::int32_t> OldestNineRestFive() {
    std::vector<std::int32_t> types = Repeat(100, 5);
    types[0] = 9;
    return types;
}

class AnalyticsQueueTest : public ::testing::TestWithParam<QueueCase> {};

// Fills the queue directly, since Enqueue would apply the policy while filling, and then adds one
// record through Enqueue. Names are positions as text, which shows later which record went.
TEST_P(AnalyticsQueueTest, ARecordOnlyPushesOutOneOfALowerType) {
    const QueueCase& c = GetParam();
    AnalyticsTracker tracker;
    for (std::size_t i = 0; i < c.queued.size(); ++i) tracker.Queue.push_back(Record(c.queued[i], std::to_string(i)));
    // front() needs a queue that is not empty; every case starts with at least 50 records.
    const AnalyticsTracker::RecordPtr oldest = tracker.Queue.front();
    const AnalyticsTracker::RecordPtr added = Record(c.added, "new");
    tracker.Enqueue(added);
    EXPECT_EQ(tracker.Queue.size(), c.size);
    EXPECT_EQ(tracker.IsFull, c.full);
    // The new record is either last in the queue or was dropped, and it is dropped exactly when
    // the latch is set.
    const bool appended = tracker.Queue.back() == added;
    EXPECT_EQ(appended, !c.full);
    // The value 9 marks the case where the front record itself goes: of 51 records of type 5, the
    // first makes room for the new type 6 and the size stays 51.
    if (c.removedFront == 9) {
        EXPECT_NE(tracker.Queue.front(), oldest);
    }
    if (c.removedFront == 5) {
        EXPECT_EQ(tracker.Queue.front(), oldest);
        // Record "0" has type 9 and stays. Record "1" was the first of type 5, so "2" has moved up
        // to its place.
        EXPECT_EQ(tracker.Queue[1]->EventName, "2") << "the oldest type-5 record went";
    }
}

// The cases sit on the limits. With 50 records queued a new one is appended, even a type 1 behind
// nines. From 51 on, it replaces the oldest record of a lower type, or is appended if there is
// none. With 100 queued and none lower, it is dropped and the latch is set.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnalyticsQueueTest,
    ::testing::Values(QueueCase{"HigherTypeReplacesTheOldestLower", Repeat(51, 5), 6, 51, false, 9},
                      QueueCase{"NothingLowerMeansAppended", Repeat(51, 6), 5, 52, false, 0},
                      QueueCase{"AFullQueueLosesItsOldestFive", OldestNineRestFive(), 9, 100, false, 5},
                      QueueCase{"AllNinesDropTheNewRecord", Repeat(100, 9), 9, 100, true, 0},
                      QueueCase{"BelowHalfAlwaysAppends", Repeat(50, 9), 1, 51, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// IsFull is a latch and not a comparison with the queue's size: once set it stays, and only a
// successful upload clears it.
TEST(AnalyticsQueueLatchTest, AFullQueueDropsEveryRecordUntilAnUploadSucceeds) {
    AnalyticsTracker tracker;
    for (int i = 0; i < 100; ++i) tracker.Queue.push_back(Record(9));
    tracker.Enqueue(Record(9));
    ASSERT_TRUE(tracker.IsFull);
    tracker.Queue.pop_back();
    tracker.Enqueue(Record(9, "dropped"));
    EXPECT_EQ(tracker.Queue.size(), 99u) << "the latch drops even with room";
    // A batch of one is enough to clear the latch. The batch is removed from the queue, so the
    // record added next has room.
    tracker.OnUploadSucceeded({tracker.Queue.front()});
    EXPECT_FALSE(tracker.IsFull);
    tracker.Enqueue(Record(9, "kept"));
    EXPECT_EQ(tracker.Queue.back()->EventName, "kept");
}

// The exception must come before the record is queued, or a record without player data would be
// uploaded later.
TEST(AnalyticsTrackTest, TrackingBeforeInitThrowsAndQueuesNothing) {
    AnalyticsTracker tracker;
    EXPECT_THROW(tracker.Track("e", "{}"), AnalyticsNotInitialised);
    EXPECT_TRUE(tracker.Queue.empty());
}

// Each record starts as a copy of the context and then gets its own name, payload, type and time,
// so the player and platform fields need to be set only once.
TEST(AnalyticsTrackTest, ARecordIsTheContextWithTheEventAndTheTimeSet) {
    AnalyticsTracker tracker;
    tracker.Context.emplace();
    tracker.Context->PlayerId = "P1";
    tracker.Context->Platform = AnalyticsTracker::kAndroidName;
    tracker.Track("battle", R"({"a":1})");
    tracker.Track("buy", "{}", 9);
    ASSERT_EQ(tracker.Queue.size(), 2u);
    const AnalyticsRecord& first = *tracker.Queue[0];
    EXPECT_EQ(first.PlayerId, "P1");
    EXPECT_EQ(first.EventName, "battle");
    EXPECT_EQ(first.Payload, R"({"a":1})");
    EXPECT_EQ(first.Type, 5) << "the overload without a type";
    // Only a lower limit, since the clock gives another value in each run.
    EXPECT_GT(first.Timestamp, 1700000000);
    EXPECT_EQ(tracker.Queue[1]->Type, 9);
}

TEST(AnalyticsPlatformTest, EachPlatformCodeHasItsName) {
    using P = platform::RuntimePlatform;
    const std::vector<std::pair<P, const char*>> cases = {
        {P::WindowsPlayer, "WindowsPlayer"}, {P::Android, "Android"},   {P::IPhonePlayer, "IPhonePlayer"},
        {P::OSXPlayer, "OSXPlayer"},         {P::WindowsEditor, "WindowsEditor"}, {P::OSXEditor, "OSXEditor"},
        {P::LinuxPlayer, "Other"}};
    // A platform without a name of its own, such as LinuxPlayer, falls back to "Other".
    for (const auto& [code, name] : cases) EXPECT_EQ(AnalyticsTracker::PlatformName(code), name);
}

// -- Upload outcomes. --

class AnalyticsOutcomeTest : public ::testing::Test {
protected:
    // A tracker with three ordinary records and a server interval of 30 seconds, without Init, so
    // nothing is sent and the tests call the outcome handlers themselves. The base interval is
    // kept apart because failures change only the current one.
    AnalyticsOutcomeTest() {
        tracker.Context.emplace();
        tracker.BaseUploadInterval = tracker.UploadInterval = 30.0f;
        for (int i = 0; i < 3; ++i) tracker.Track("e" + std::to_string(i), "{}");
    }
    AnalyticsTracker tracker;
};

TEST_F(AnalyticsOutcomeTest, FailuresBackOffAndASuccessRestoresTheServersIntervalKeepingTheCount) {
    std::vector<float> intervals;
    for (int i = 0; i < 3; ++i) {
        tracker.OnUploadFailed(ErrorText("502"));
        intervals.push_back(tracker.UploadInterval);
    }
    // The wait is (2^n - 1) / 2 seconds after n failures: 1/2, 3/2 and 7/2 for the first three.
    EXPECT_EQ(intervals, (std::vector<float>{0.5f, 1.5f, 3.5f}));
    EXPECT_EQ(tracker.Queue.size(), 3u);
    // Copied before the next record is queued, as an upload would do with the records it sends.
    // Success removes just these two, so "e2" and "late" remain.
    const AnalyticsTracker::RecordList batch(tracker.Queue.begin(), tracker.Queue.begin() + 2);
    tracker.Track("late", "{}");  // queued during the upload: stays
    tracker.OnUploadSucceeded(batch);
    EXPECT_EQ(tracker.UploadInterval, 30.0f);
    EXPECT_EQ(tracker.FailureCount, 3);
    ASSERT_EQ(tracker.Queue.size(), 2u);
    EXPECT_EQ(tracker.Queue[0]->EventName, "e2");
    EXPECT_EQ(tracker.Queue[1]->EventName, "late");
    tracker.OnUploadFailed(ErrorText("502"));
    // The count was not reset by the success, so this is the fourth failure: (16 - 1) / 2 = 7.5
    // seconds, and not 0.5 again.
    EXPECT_EQ(tracker.UploadInterval, 7.5f);
}

// The ninth failure gives 255.5 seconds and the tenth would give 511.5, so the limit applies from
// there on. The high number of failures is for overflow: 2 to the power of several thousand is
// infinite in floating point, and the wait must still be finite.
TEST_F(AnalyticsOutcomeTest, TenThousandFailuresNeverWaitMoreThanFiveMinutes) {
    float highest = 0.0f;
    for (int i = 0; i < 10000; ++i) {
        tracker.OnUploadFailed(ErrorText("500"));
        ASSERT_TRUE(std::isfinite(tracker.UploadInterval));
        highest = std::max(highest, tracker.UploadInterval);
    }
    EXPECT_EQ(highest, AnalyticsTracker::kMaxIntervalSeconds);
    // (256 - 1) / 2: the limit does not change the values below it.
    EXPECT_EQ(AnalyticsTracker::IntervalAfter(8), 127.5f) << "the early values stay";
}

// An error text with the mode the tracker is in, and how many of the three queued records must be
// left afterwards.
struct StatusCase {
    const char* name;
    std::string text;
    bool diagnostic;
    std::size_t left;
    bool loggedJson;
};

class AnalyticsStatusTest : public AnalyticsOutcomeTest, public ::testing::WithParamInterface<StatusCase> {};

// The failure is counted once in every case, whether the queue is emptied or kept. The rejected
// JSON is passed in by the caller and may show up in the log only in diagnostic mode.
TEST_P(AnalyticsStatusTest, TheStatusDecidesWhatBecomesOfTheQueue) {
    const StatusCase& c = GetParam();
    tracker.DiagnosticMode = c.diagnostic;
    platform::testing::LogCapture logs;
    tracker.OnUploadFailed(c.text, R"([{"EventName":"e0"}])");
    EXPECT_EQ(tracker.Queue.size(), c.left);
    EXPECT_EQ(tracker.FailureCount, 1);
    EXPECT_EQ(logs.contains(std::string(AnalyticsTracker::kRejectedBatch) + R"([{"EventName":"e0"}])"),
              c.loggedJson);
}

// A 400 empties the queue, except in diagnostic mode, where the records stay and the batch is
// logged. Other statuses keep the records for another try, and so does a text without a readable
// status. The short text has 55 characters, one too few for a status that ends at index 55.
INSTANTIATE_TEST_SUITE_P(Cases, AnalyticsStatusTest,
                         ::testing::Values(StatusCase{"BadRequestEmptiesTheQueue", ErrorText("400"), false, 0, false},
                                           StatusCase{"DiagnosticKeepsAndLogs", ErrorText("400"), true, 3, true},
                                           StatusCase{"GatewayRetries", ErrorText("504"), false, 3, false},
                                           StatusCase{"ShortTextIsA500", std::string(55, 'x'), false, 3, false},
                                           StatusCase{"NoDigitsIsA500", ErrorText("abc"), false, 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AnalyticsStatusParseTest, TheStatusIsReadAtItsPlaceOnly) {
    EXPECT_EQ(AnalyticsTracker::StatusOf(ErrorText("503")), 503);
    // Cutting at 55 leaves "50" of the status. Two digits must not be read as a number.
    EXPECT_EQ(AnalyticsTracker::StatusOf(ErrorText("503").substr(0, 55)), std::nullopt);
    // "-12" fills the three places and would parse as an integer, and 999 is made of digits, but
    // neither is accepted as a status.
    EXPECT_EQ(AnalyticsTracker::StatusOf(ErrorText("-12")), std::nullopt);
    EXPECT_EQ(AnalyticsTracker::StatusOf(ErrorText("999")), std::nullopt);
}

// -- The queue file. --

class AnalyticsQueueFileTest : public ::testing::Test {
protected:
    // Each test works in a folder named after itself, emptied first in case an aborted run left
    // files behind. The context is set by hand because Init is not called.
    AnalyticsQueueFileTest() {
        dir = fs::temp_directory_path() /
              ("analytics_queue_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        tracker.Context.emplace();
        tracker.QueueFilePath = (dir / AnalyticsTracker::kQueueFileName).string();
    }
    ~AnalyticsQueueFileTest() override { fs::remove_all(dir); }
    // Read in binary so that the comparison covers every byte. A missing file gives an empty
    // string.
    std::string FileText() const {
        std::ifstream in(tracker.QueueFilePath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The temporary stream closes at the end of the statement, so the text is on disk when the
    // call returns.
    void WriteFile(const std::string& text) const { std::ofstream(tracker.QueueFilePath, std::ios::binary) << text; }

    fs::path dir;
    AnalyticsTracker tracker;
};

// A pause only copies the queue to the file; the start that loads it also deletes it, so that the
// same records are not loaded twice.
TEST_F(AnalyticsQueueFileTest, APauseSavesTheQueueAndTheNextStartAppendsItAndDeletesTheFile) {
    for (int i = 0; i < 5; ++i) tracker.Track("saved" + std::to_string(i), "{}", 6);
    tracker.OnApplicationPause(false);
    EXPECT_FALSE(fs::exists(tracker.QueueFilePath)) << "a resume saves nothing";
    tracker.OnApplicationPause(true);
    ASSERT_TRUE(fs::exists(tracker.QueueFilePath));
    EXPECT_EQ(tracker.Queue.size(), 5u) << "the queue in memory stays";

    // A second tracker on the same path plays the part of the next start.
    AnalyticsTracker next;
    next.Context.emplace();
    next.QueueFilePath = tracker.QueueFilePath;
    // Queued before loading, to show that the saved records go behind those already there.
    next.Track("now", "{}");
    next.LoadQueue();
    ASSERT_EQ(next.Queue.size(), 6u);
    EXPECT_EQ(next.Queue[0]->EventName, "now");
    EXPECT_EQ(next.Queue[1]->EventName, "saved0");
    EXPECT_EQ(next.Queue[5]->Type, 6);
    // The time is that of the original event and not of the load.
    EXPECT_EQ(next.Queue[1]->Timestamp, tracker.Queue[0]->Timestamp);
    EXPECT_FALSE(fs::exists(next.QueueFilePath));
}

// The two spaces after the brackets would be lost if the queue were written again, so even
// rewriting the same empty list would be noticed.
TEST_F(AnalyticsQueueFileTest, APauseWithAnEmptyQueueLeavesTheFileAlone) {
    WriteFile("[]  ");
    tracker.OnApplicationPause(true);
    tracker.OnApplicationQuit();
    EXPECT_EQ(FileText(), "[]  ");
}

// Four kinds of damage: text that is cut off, an object in place of the list, a field of the wrong
// type, and bytes that are not UTF-8. None of them may throw, add a partial queue or delete the
// file.
TEST_F(AnalyticsQueueFileTest, ADamagedFileIsLoggedKeptAndLoadsNothing) {
    for (const std::string& text : std::vector<std::string>{R"([{"EventName":"cut)", R"({"EventName":"x"})", R"([{"Type":"five"}])",
                                   std::string("\xff\xfe", 2)}) {
        WriteFile(text);
        // A new tracker for each text, so that nothing loaded in one turn can hide a fault in the
        // next.
        AnalyticsTracker fresh;
        fresh.QueueFilePath = tracker.QueueFilePath;
        platform::testing::LogCapture logs;
        EXPECT_NO_THROW(fresh.LoadQueue());
        EXPECT_TRUE(fresh.Queue.empty());
        EXPECT_TRUE(logs.contains(AnalyticsTracker::kLoadFailed)) << text;
        EXPECT_EQ(FileText(), text) << "the file stays for the next start";
    }
}

// The queue is written to a temporary file beside the real one, so a failure on the way leaves the
// last good file as it was.
TEST_F(AnalyticsQueueFileTest, AFailedWriteLeavesThePreviousFileReadable) {
    tracker.Track("old", "{}");
    tracker.PersistQueue();
    const std::string before = FileText();
    // A directory where the temporary file would go makes the write fail.
    tracker.Track("new", "{}");
    fs::create_directory(tracker.QueueFilePath + ".tmp");
    platform::testing::LogCapture logs;
    tracker.PersistQueue();
    EXPECT_EQ(FileText(), before);
    EXPECT_TRUE(logs.contains(AnalyticsTracker::kSaveFailed));
    // Only "old" is in the file; "new" is still just in memory.
    EXPECT_EQ(AnalyticsTracker::ParseQueue(before).size(), 1u);
}

// -- Init against the HTTP service. --

class AnalyticsInitTest : public platform::testing::RuntimeTest {
protected:
    // Starts from an empty hub and locator, whatever earlier tests left there, and registers the
    // HTTP service before any tracker is initialised.
    AnalyticsInitTest() {
        MessageHub::Cleanup();
        ServiceLocator::Clear();
        // One folder per test: ctest runs the tests of this file side by side.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The names of parameterised tests contain a slash, which would otherwise turn into a
        // subfolder.
        std::replace(name.begin(), name.end(), '/', '_');
        dir = fs::temp_directory_path() / ("analytics_init_" + name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        ServiceLocator::Register(platform::GameObject::Create("Analytics")->AddComponent<HttpService>());
    }
    ~AnalyticsInitTest() override {
        ServiceLocator::Clear();
        MessageHub::Cleanup();
        fs::remove_all(dir);
    }
    fs::path dir;
};

// The damaged file from the tests above, this time met by Init itself: the tracker must still end
// up initialised and accept events, and the file stays on disk.
TEST_F(AnalyticsInitTest, ACorruptQueueFileDoesNotStopInit) {
    std::ofstream(dir / AnalyticsTracker::kQueueFileName) << "[{\"EventName\":";
    AnalyticsTracker tracker;
    tracker.PersistentDataPath = dir.string();
    platform::testing::LogCapture logs;
    EXPECT_NO_THROW(tracker.Init("http://127.0.0.1:9", false));
    EXPECT_TRUE(tracker.IsInitialised);
    EXPECT_TRUE(fs::exists(dir / AnalyticsTracker::kQueueFileName));
    EXPECT_NO_THROW(tracker.Track("after", "{}"));
}

// -- The tracker as a component: the application's messages reach it on its object. --

struct MessageCase {
    // One application event, how to send it, and whether the queue file must exist afterwards.
    const char* name;
    // Given a frame step and the tracker's object.
    std::function<void(const std::function<void()>&, platform::GameObject&)> send;
    bool saves;
};

class AnalyticsTrackerMessageTest : public AnalyticsInitTest,
                                    public ::testing::WithParamInterface<MessageCase> {};

// Goes through the component on its object instead of calling the handlers directly, so it also
// shows that each message arrives there.
TEST_P(AnalyticsTrackerMessageTest, PauseQuitAndDestroySaveTheQueueResumeDoesNot) {
    AnalyticsTracker::RegisterType(platform::TypeRegistry::instance());
    const platform::Ref<platform::GameObject> object = platform::GameObject::Create("Analytics");
    const platform::Ref<GameAnalyticsTracker> tracker = object->AddComponent<GameAnalyticsTracker>();
    tracker->PersistentDataPath = dir.string();
    tracker->Init("http://127.0.0.1:9", false);
    tracker->Track("first", "{}");
    tracker->Track("second", "{}");
    // The frame step is passed in because only the fixture can run one, and the destroy case needs
    // it.
    GetParam().send([this] { tick(); }, *object);

    const fs::path file = dir / AnalyticsTracker::kQueueFileName;
    ASSERT_EQ(fs::exists(file), GetParam().saves);
    // After a resume there is no file to read, so the test ends here.
    if (!GetParam().saves) return;
    std::ifstream in(file, std::ios::binary);
    // Reads the file with the tracker's own parser and expects both records in the order they were
    // tracked.
    const auto records = AnalyticsTracker::ParseQueue(std::string(std::istreambuf_iterator<char>(in), {}));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].EventName, "second");
}

INSTANTIATE_TEST_SUITE_P(
    Messages, AnalyticsTrackerMessageTest,
    ::testing::Values(
        MessageCase{"pause", [](auto&, auto&) { platform::ApplicationMessages::SendPause(true); }, true},
        MessageCase{"resume", [](auto&, auto&) { platform::ApplicationMessages::SendPause(false); }, false},
        MessageCase{"quit", [](auto&, auto&) { platform::ApplicationMessages::SendQuit(); }, true},
        MessageCase{"destroy",
                    [](const std::function<void()>& frame, platform::GameObject& object) {
                        // Destroying is followed by a frame, so that a destruction put off until
                        // the end of the frame, and the save that goes with it, is done before the
                        // file is looked for.
                        platform::Object::Destroy(&object);
                        frame();
                    },
                    true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
