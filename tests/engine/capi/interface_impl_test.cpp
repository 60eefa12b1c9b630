// The host interface object on its own: the asynchronous request table, synchronous loads and
// the callback words.
#include "capi/interface_impl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "test_host.h"

namespace {

using namespace std::chrono_literals;

// Exercises InterfaceImpl directly, with no registration and no engine. The asynchronous cases
// start each load on its own thread, wait until its id shows in the request table, then act as the
// host by polling and completing on the test thread. The synchronous cases call LoadResource on
// the test thread, where a C callback answers from global state. Request ids are checked by value,
// so the asynchronous fixture resets the process-wide counter before each case, and the loads are
// started one at a time.
const int kDrp = typeCodeOf("DRP");
constexpr int kPriority = 100;

// True once the table holds exactly these ids; false when it did not get there in time.
bool waitForIds(InterfaceImpl& host, const std::vector<int>& ids) {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // Compares the whole list, so an extra id fails as well as a missing one. The ids are expected
    // in ascending order, whatever order the loads started in.
    while (host.requestIds() != ids) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(100us);
    }
    return true;
}

class AsyncLoadTest : public ::testing::Test {
protected:
    // Ids are counted for the whole process, and requests that earlier cases left to deleted
    // interfaces keep theirs: each case starts from 0 with none of those left.
    AsyncLoadTest() {
        // Leftovers go first, because the counter skips ids that are still held: a leftover 0
        // would give the first load id 1. The host_ member is initialised before this body runs,
        // although it is declared last.
        InterfaceImpl::dropRetiredRequests();
        host_->setNextRequestId(0);
    }

    // A load on its own thread; the result is read once the call has finished.
    struct Load {
        // Shared with the loader thread, which writes it; a test may read it only after
        // finishedWithin has returned true.
        std::shared_ptr<LoadResult> result = std::make_shared<LoadResult>();
        std::unique_ptr<BackgroundCall> call;
    };

    std::unique_ptr<Load> startLoad(const std::string& path) {
        auto load = std::make_unique<Load>();
        // The lambda copies the host pointer, the result pointer and the path, so it depends on
        // neither the fixture nor the caller's string.
        load->call = std::make_unique<BackgroundCall>([host = host_, result = load->result, path] {
            *result = host->LoadResource(kDrp, path, kPriority);
        });
        return load;
    }

    // Whatever a test leaves waiting is answered, so no loader outlives its test.
    void TearDown() override {
        // A poll leaves the request in place, so each pass has to complete the id it was given
        // before the next poll can move on; -1 ends the loop. This also runs after a failed
        // ASSERT, when loaders may still be waiting.
        for (int id = host_->pollRequest(nullptr, nullptr, nullptr); id >= 0;
             id = host_->pollRequest(nullptr, nullptr, nullptr)) {
            host_->completeRequest(id, InterfaceImpl::kStatusFailed, nullptr, 0);
        }
    }

    std::shared_ptr<InterfaceImpl> host_ = std::make_shared<InterfaceImpl>(true);
};

TEST_F(AsyncLoadTest, RequestsAreServedOldestFirstAndPollDoesNotTakeThem) {
    auto first = startLoad("pack/common.drp");
    // The first id must be in the table before the second load starts, or the two threads would
    // race for 0 and 1.
    ASSERT_TRUE(waitForIds(*host_, {0}));
    auto second = startLoad("pack/stage.drp");
    ASSERT_TRUE(waitForIds(*host_, {0, 1}));

    int type = 0;
    const char* path = nullptr;
    int priority = 0;
    EXPECT_EQ(host_->pollRequest(&type, &path, &priority), 0);
    EXPECT_EQ(type, kDrp);
    EXPECT_STREQ(path, "pack/common.drp");
    EXPECT_EQ(priority, kPriority);
    EXPECT_EQ(host_->pollRequest(nullptr, nullptr, nullptr), 0) << "a poll must not take the request";

    std::vector<uint8_t> bytes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    host_->completeRequest(0, 0, bytes.data(), static_cast<int>(bytes.size()));
    std::fill(bytes.begin(), bytes.end(), 0xEE);  // the host may reuse its buffer at once
    ASSERT_TRUE(first->call->finishedWithin());
    const LoadResult& result = *first->result;
    ASSERT_FALSE(result.failed);
    ASSERT_EQ(result.size, 10u);
    // The result must be a copy; otherwise the 0xEE fill above would show in the loaded bytes.
    EXPECT_NE(result.bytes.get(), bytes.data());
    for (int i = 0; i < 10; ++i) EXPECT_EQ(result.bytes[i], i);

    EXPECT_TRUE(waitForIds(*host_, {1})) << "the taken request leaves the table";
    EXPECT_EQ(host_->pollRequest(nullptr, &path, nullptr), 1);
    EXPECT_STREQ(path, "pack/stage.drp");
    // Only the given length counts: 3 of the buffer's 10 bytes are delivered.
    host_->completeRequest(1, 0, bytes.data(), 3);
    ASSERT_TRUE(second->call->finishedWithin());
    EXPECT_EQ(second->result->size, 3u);
    EXPECT_EQ(host_->pollRequest(&type, &path, &priority), -1);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(path, nullptr);
    EXPECT_EQ(priority, 0);
}

// Each row spoils one part of an otherwise valid completion: the status, the length, the data
// pointer or the sign of the length. A failure thus points to the check that is missing.
struct FailedCompletion {
    const char* name;
    int status;
    bool withData;
    int length;
};

class FailedCompletionTest : public AsyncLoadTest, public ::testing::WithParamInterface<FailedCompletion> {};

TEST_P(FailedCompletionTest, LoadFailsAndLeavesTheTable) {
    const FailedCompletion& c = GetParam();
    auto load = startLoad("pack/a.drp");
    ASSERT_TRUE(waitForIds(*host_, {0}));
    const uint8_t bytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    host_->completeRequest(0, c.status, c.withData ? bytes : nullptr, c.length);
    ASSERT_TRUE(load->call->finishedWithin());
    EXPECT_TRUE(load->result->failed);
    EXPECT_EQ(load->result->size, 0u);
    EXPECT_EQ(load->result->bytes, nullptr);
    // A failed request leaves the table just like a served one, so later polls do not meet it
    // again.
    EXPECT_TRUE(waitForIds(*host_, {}));
}

INSTANTIATE_TEST_SUITE_P(Completions, FailedCompletionTest,
                         ::testing::Values(FailedCompletion{"Status1", 1, true, 8},
                                           FailedCompletion{"LengthZero", 0, true, 0},
                                           FailedCompletion{"NullData", 0, false, 8},
                                           FailedCompletion{"NegativeLength", 0, true, -8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AsyncLoadTest, CompletionOfAnUnknownIdIsIgnored) {
    auto load = startLoad("pack/a.drp");
    ASSERT_TRUE(waitForIds(*host_, {0}));
    const uint8_t byte = 7;
    host_->completeRequest(5, 0, &byte, 1);
    // Waits for something that must not happen, so the time is short: it is spent in full on every
    // passing run.
    EXPECT_FALSE(load->call->finishedWithin(20ms));
    EXPECT_EQ(host_->pollRequest(nullptr, nullptr, nullptr), 0);
    host_->completeRequest(0, 0, &byte, 1);
    ASSERT_TRUE(load->call->finishedWithin());
    EXPECT_EQ(load->result->size, 1u);
}

TEST_F(AsyncLoadTest, CounterWrapsToZeroAndSkipsIdsStillWaiting) {
    // The next load gets INT_MAX itself. Counting on from there would overflow int, and a negative
    // id would look like an empty poll, so the load after it must get 0.
    host_->setNextRequestId(INT_MAX);
    auto last = startLoad("last");
    ASSERT_TRUE(waitForIds(*host_, {INT_MAX}));
    auto wrapped = startLoad("wrapped");
    ASSERT_TRUE(waitForIds(*host_, {0, INT_MAX}));
    auto third = startLoad("third");
    ASSERT_TRUE(waitForIds(*host_, {0, 1, INT_MAX}));

    // Back at INT_MAX with 0 and 1 in use: that load's successor must get 2.
    host_->completeRequest(INT_MAX, 1, nullptr, 0);
    ASSERT_TRUE(last->call->finishedWithin());
    ASSERT_TRUE(waitForIds(*host_, {0, 1}));
    // The id INT_MAX is free again, so "again" takes it. The counter then wraps to 0, finds 0 and
    // 1 still waiting and gives 2 to "skipped".
    host_->setNextRequestId(INT_MAX);
    auto again = startLoad("again");
    ASSERT_TRUE(waitForIds(*host_, {0, 1, INT_MAX}));
    auto skipped = startLoad("skipped");
    ASSERT_TRUE(waitForIds(*host_, {0, 1, 2, INT_MAX}));

    // Each loader takes the bytes of its own id.
    const char* path = nullptr;
    // Listed in the order the polls must return them, lowest id first: "again" started before
    // "skipped", but its id INT_MAX comes after 2.
    const std::vector<std::pair<int, Load*>> byId = {
        {0, wrapped.get()}, {1, third.get()}, {2, skipped.get()}, {INT_MAX, again.get()}};
    for (const auto& [id, load] : byId) {
        ASSERT_EQ(host_->pollRequest(nullptr, &path, nullptr), id);
        // Copied before the completion, because the polled path need not stay valid after it. The
        // copy also serves as the data, so every loader should receive its own path.
        const std::string name = path;
        host_->completeRequest(id, 0, name.data(), static_cast<int>(name.size()));
        ASSERT_TRUE(load->call->finishedWithin());
        ASSERT_FALSE(load->result->failed);
        // The bytes carry no terminator, so the string is built with the explicit size.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(load->result->bytes.get()), load->result->size),
                  name);
    }
}

// Stopping and the engine's abort both end every wait at once: no loader may be left for an
// answer that will never come.
enum class Closing { Stop, Abort };

class ClosingTest : public AsyncLoadTest, public ::testing::WithParamInterface<Closing> {
protected:
    void close() {
        if (GetParam() == Closing::Stop) {
            host_->stopRequests();
        } else {
            host_->abortPendingLoads();
        }
    }
};

TEST_P(ClosingTest, WakesWaitingLoadersAndFailsLaterLoadsAtOnce) {
    auto first = startLoad("pack/first.drp");
    ASSERT_TRUE(waitForIds(*host_, {0}));
    auto second = startLoad("pack/second.drp");
    ASSERT_TRUE(waitForIds(*host_, {0, 1}));
    const char* polled = nullptr;
    // Only request 0 is polled, so its path is the one the host may still be reading after the
    // close.
    ASSERT_EQ(host_->pollRequest(nullptr, &polled, nullptr), 0);

    close();
    ASSERT_TRUE(first->call->finishedWithin()) << "loader still waiting after closing";
    ASSERT_TRUE(second->call->finishedWithin()) << "loader still waiting after closing";
    EXPECT_TRUE(first->result->failed);
    EXPECT_TRUE(second->result->failed);
    EXPECT_TRUE(host_->requestIds().empty());
    EXPECT_EQ(host_->pollRequest(nullptr, nullptr, nullptr), -1);

    // The host may still be reading the path it polled, and may still answer it.
    EXPECT_STREQ(polled, "pack/first.drp");
    const uint8_t byte = 1;
    // Completing the polled id lets its path go, so this has to come after the last read of
    // polled. The load has already failed and the late bytes must not change that.
    host_->completeRequest(0, 0, &byte, 1);

    // There is no wait for an id here, since a load after closing must fail without entering the
    // table.
    auto later = startLoad("pack/later.drp");
    ASSERT_TRUE(later->call->finishedWithin());
    EXPECT_TRUE(later->result->failed);
    EXPECT_TRUE(host_->requestIds().empty());
    // Ids are counted for the process: an unanswered one would be skipped by the next case.
    host_->completeRequest(1, 0, &byte, 1);
}

INSTANTIATE_TEST_SUITE_P(Closings, ClosingTest, ::testing::Values(Closing::Stop, Closing::Abort),
                         [](const auto& info) { return info.param == Closing::Stop ? "Stop" : "Abort"; });

// Synchronous loads answer through C callbacks, so the answer and the releases are static.
struct SyncAnswer {
    int status = 0;
    void* data = nullptr;
    int size = 0;
};

// The C callbacks get no context pointer, so the answer and the records have to be global. They
// need no lock, as these tests load on the test thread itself.
SyncAnswer gAnswer;
int gLoadType = 0;
std::string gLoadPath;
int gLoadPriority = 0;
std::vector<void*> gReleasedByA;
std::vector<void*> gReleasedByB;

// Fills both outs even when the status is a failure, so the cases also show that the status
// overrides valid data.
int answerLoad(int type, const char* path, int priority, void** dataOut, int* sizeOut) {
    gLoadType = type;
    gLoadPath = path;
    gLoadPriority = priority;
    *dataOut = gAnswer.data;
    *sizeOut = gAnswer.size;
    return gAnswer.status;
}

void releaseA(void* data) {
    gReleasedByA.push_back(data);
}
void releaseB(void* data) {
    gReleasedByB.push_back(data);
}

class SyncLoadTest : public ::testing::Test {
protected:
    // The globals outlive each case, so the answer and the release records are cleared before the
    // callbacks are installed.
    void SetUp() override {
        gAnswer = {};
        gReleasedByA.clear();
        gReleasedByB.clear();
        host_.callbacks().loadResource.store(&answerLoad);
        host_.callbacks().releaseData.store(&releaseA);
    }

    InterfaceImpl host_{false};
    // The release callbacks only record the pointer and free nothing, so a member array can stand
    // for the host's buffer.
    uint8_t buffer_[8] = {9, 8, 7, 6, 5, 4, 3, 2};
};

struct SyncCase {
    const char* name;
    int status;
    bool withData;
    int size;
    bool succeeds;
};

class SyncAnswerTest : public SyncLoadTest, public ::testing::WithParamInterface<SyncCase> {};

TEST_P(SyncAnswerTest, StatusAndSizeDecide) {
    const SyncCase& c = GetParam();
    gAnswer = {c.status, c.withData ? buffer_ : nullptr, c.size};
    LoadResult result = host_.LoadResource(kDrp, "pack/x.drp", kPriority);
    EXPECT_EQ(gLoadType, kDrp);
    EXPECT_EQ(gLoadPath, "pack/x.drp");
    EXPECT_EQ(gLoadPriority, kPriority);
    EXPECT_EQ(result.failed, !c.succeeds);
    if (c.succeeds) {
        // Unlike an asynchronous load, this one makes no copy, so the host must keep the buffer
        // valid until it is released.
        EXPECT_EQ(result.bytes.get(), buffer_) << "synchronous bytes are the host's own buffer";
        EXPECT_EQ(result.size, static_cast<uint64_t>(c.size));
    } else {
        EXPECT_EQ(result.bytes, nullptr);
        EXPECT_EQ(result.size, 0u);
    }
}

// Statuses 0 and 2 both succeed with data and a positive size, while 1 fails even with both. A
// size of 0 or -5, or null data, fails although the status is 0.
INSTANTIATE_TEST_SUITE_P(Answers, SyncAnswerTest,
                         ::testing::Values(SyncCase{"StatusZeroSizeZero", 0, true, 0, false},
                                           SyncCase{"StatusTwoSizeFive", 2, true, 5, true},
                                           SyncCase{"StatusZeroSizeEight", 0, true, 8, true},
                                           SyncCase{"StatusOne", 1, true, 5, false},
                                           SyncCase{"NegativeSize", 0, true, -5, false},
                                           SyncCase{"NullData", 0, false, 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SyncLoadTest, FailsWithoutALoadCallback) {
    host_.callbacks().loadResource.store(nullptr);
    EXPECT_TRUE(host_.LoadResource(kDrp, "pack/x.drp", kPriority).failed);
}

TEST_F(SyncLoadTest, LastReferenceReleasesThroughTheWordSetAtLoadTime) {
    gAnswer = {2, buffer_, 5};
    LoadResult result = host_.LoadResource(kDrp, "pack/x.drp", kPriority);
    // Replaces the word after the load. The result must keep the one it was loaded with, so
    // releaseB may never see this buffer.
    host_.callbacks().releaseData.store(&releaseB);
    // Makes a second reference: resetting result.bytes leaves one and releases nothing, and
    // resetting copy drops the last one and calls releaseA.
    std::shared_ptr<uint8_t[]> copy = result.bytes;
    result.bytes.reset();
    EXPECT_TRUE(gReleasedByA.empty()) << "released while a reference remains";
    copy.reset();
    // Comparing with a vector of one element also shows that the buffer was released exactly once.
    EXPECT_EQ(gReleasedByA, std::vector<void*>{buffer_});
    EXPECT_TRUE(gReleasedByB.empty());
}

TEST_F(SyncLoadTest, NoReleaseWordAtLoadTimeReleasesNothing) {
    host_.callbacks().releaseData.store(nullptr);
    gAnswer = {0, buffer_, 5};
    LoadResult result = host_.LoadResource(kDrp, "pack/x.drp", kPriority);
    // Set too late to matter: the result was loaded without a release word, so dropping its last
    // reference calls nothing.
    host_.callbacks().releaseData.store(&releaseA);
    result.bytes.reset();
    EXPECT_TRUE(gReleasedByA.empty());
}

TEST(InterfaceImplWords, UnsetWordsDoNothingAndInputReadsZero) {
    // No word is set on this fresh object, so each call below must notice the null word and return
    // instead of calling through it.
    InterfaceImpl host(false);
    host.releaseEngineResource(3);
    host.notifyNamedValue(1, "a", 1.0f);
    host.notifyNamedValue2(1, "a", 1.0f, 2.0f);
    host.notifyMessage("m");
    host.notifyA(1, 2, 3);
    host.notifyB(1, 2, 3);
    host.notifyC(1, 2, 3);
    host.notifyD(1, 2);
    host.onFrameBegin();
    host.onFrameEnd();
    host.sendEvent("evt", 1, nullptr, 0, 0, 0);
    EXPECT_EQ(host.readInput(0), 0u);
}

}  // namespace
