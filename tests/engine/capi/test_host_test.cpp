// The test host that later engine tests rely on, and through it the setter entry points: each
// word the host sets must reach the operation that calls it.
#include "test_host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle_core.h"
#include "capi/interface_impl.h"

namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;

// Calls the interface implementation directly and checks what the host behind it recorded or
// answered. A test picks its mode through start(), which creates the host before fetching the
// interface instance that talks to it. In synchronous mode a load returns its result at once; in
// asynchronous mode it blocks until a worker or serveRequests() answers, so a test that serves by
// hand makes its loads on a BackgroundCall. TearDown lets go of the interface, then the host, then
// the engine.
const int kDrp = typeCodeOf("DRP");
constexpr int kPriority = 100;

class TestHostTest : public ::testing::Test {
protected:
    // The host has to exist first: once it is gone, getInstance() answers null, as the last test
    // shows.
    void start(TestHost::Mode mode) {
        host_ = std::make_unique<TestHost>(mode);
        impl_ = InterfaceImpl::getInstance();
        ASSERT_NE(impl_, nullptr);
    }

    // Also runs after a test that has already emptied both pointers; a second reset() on them does
    // nothing.
    void TearDown() override {
        impl_.reset();
        host_.reset();
        BattleCoreEngineDestroy();
    }

    std::unique_ptr<TestHost> host_;
    std::shared_ptr<InterfaceImpl> impl_;
};

TEST_F(TestHostTest, TypeCodesPackFirstCharacterHighest) {
    // M, H and D are 0x4D, 0x48 and 0x44, and a missing fourth character leaves the lowest byte
    // zero. BFTB fills all four.
    EXPECT_EQ(typeCodeOf("MHD"), 0x4D484400);
    EXPECT_EQ(typeCodeOf("BFTB"), 0x42465442);
}

TEST_F(TestHostTest, EveryWordReachesItsOperation) {
    start(TestHost::Mode::Synchronous);
    EXPECT_EQ(TestHost::current(), host_.get());
    impl_->releaseEngineResource(7);
    // 0.5, 1.5 and 2.5 are exact in binary, so the logged text compares exactly. Different numbers
    // in each call make a swapped argument or a crossed entry point visible.
    impl_->notifyNamedValue(1, "volume", 0.5f);
    impl_->notifyNamedValue2(2, "pos", 1.5f, 2.5f);
    impl_->notifyMessage("hello");
    impl_->notifyA(1, 2, 3);
    impl_->notifyB(4, 5, 6);
    impl_->notifyC(7, 8, 9);
    impl_->notifyD(10, 11);
    impl_->onFrameBegin();
    impl_->onFrameEnd();
    const uint8_t payload[3] = {0xA, 0xB, 0xC};
    // The 3 is the payload's length, and the trailing 4 and 5 come back as the event's a and b.
    impl_->sendEvent("gamesys_start", 1, payload, 3, 4, 5);

    EXPECT_THAT(host_->releasedAssetIds(), ElementsAre(7));
    EXPECT_THAT(host_->notifications(),
                ElementsAre("namedValue 1 volume 0.5", "namedValue2 2 pos 1.5 2.5", "message hello",
                            "notifyA 1 2 3", "notifyB 4 5 6", "notifyC 7 8 9", "notifyD 10 11"));
    EXPECT_THAT(host_->frameCalls(), ElementsAre(TestHost::FrameCall::Begin, TestHost::FrameCall::End));
    const std::vector<TestHost::Event> events = host_->events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "gamesys_start");
    EXPECT_EQ(events[0].value, 1);
    EXPECT_THAT(events[0].payload, ElementsAre(0xA, 0xB, 0xC));
    EXPECT_EQ(events[0].a, 4);
    EXPECT_EQ(events[0].b, 5);

    host_->clearLogs();
    EXPECT_TRUE(host_->events().empty());
    EXPECT_TRUE(host_->frameCalls().empty());
}

TEST_F(TestHostTest, SynchronousLoadsAnswerFromTheMapAndTrackBuffers) {
    start(TestHost::Mode::Synchronous);
    host_->addResource(kDrp, "pack/a", {1, 2, 3});

    LoadResult hit = impl_->LoadResource(kDrp, "pack/a", kPriority);
    ASSERT_FALSE(hit.failed);
    ASSERT_EQ(hit.size, 3u);
    EXPECT_EQ(hit.bytes[2], 3);
    EXPECT_EQ(host_->outstandingBuffers(), 1);
    // Kept for its address alone, to compare with the release log; the bytes are given back on the
    // next line and must not be read through it.
    const void* buffer = hit.bytes.get();
    hit.bytes.reset();
    EXPECT_EQ(host_->outstandingBuffers(), 0);
    EXPECT_THAT(host_->releasedData(), ElementsAre(buffer));

    EXPECT_TRUE(impl_->LoadResource(kDrp, "pack/missing", kPriority).failed);
    EXPECT_TRUE(impl_->LoadResource(typeCodeOf("MHD"), "pack/a", kPriority).failed)
        << "the type is part of the key";
    // Failed loads are logged too, in call order, so the missing path is entry 1 of three.
    const std::vector<TestHost::LoadCall> loads = host_->loads();
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_EQ(loads[1].path, "pack/missing");
    EXPECT_EQ(loads[1].priority, kPriority);
}

TEST_F(TestHostTest, ServingAnswersPendingRequestsUnlessHeld) {
    start(TestHost::Mode::Asynchronous);
    host_->addResource(kDrp, "pack/a", {4, 5});
    // Results are shared with the lambdas, so a background call still has somewhere to write if an
    // assertion ends the test early.
    auto hit = std::make_shared<LoadResult>();
    auto miss = std::make_shared<LoadResult>();
    std::shared_ptr<InterfaceImpl> impl = impl_;
    BackgroundCall first([impl, hit] { *hit = impl->LoadResource(kDrp, "pack/a", kPriority); });
    ASSERT_TRUE(host_->waitForPendingRequest());
    BackgroundCall second([impl, miss] { *miss = impl->LoadResource(kDrp, "pack/none", kPriority); });
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // The first request is already pending and cannot tell when the second arrives, so the id
    // count is polled, for five seconds at most.
    while (impl_->requestIds().size() < 2 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    ASSERT_EQ(impl_->requestIds().size(), 2u);

    host_->holdRequests(true);
    EXPECT_EQ(host_->serveRequests(), 0);
    // The call must still be blocked, so this wait is expected to run its full 20 ms.
    EXPECT_FALSE(first.finishedWithin(20ms));

    host_->holdRequests(false);
    // Both requests count as served, though one path is unknown: a failure is an answer as well.
    EXPECT_EQ(host_->serveRequests(), 2);
    ASSERT_TRUE(first.finishedWithin());
    ASSERT_TRUE(second.finishedWithin());
    ASSERT_FALSE(hit->failed);
    EXPECT_EQ(hit->size, 2u);
    EXPECT_TRUE(miss->failed);
    EXPECT_EQ(host_->serveRequests(), 0);
}

TEST_F(TestHostTest, WorkerServesUntilStopped) {
    start(TestHost::Mode::Asynchronous);
    host_->addResource(kDrp, "pack/a", {1});
    host_->startWorker();
    EXPECT_FALSE(impl_->LoadResource(kDrp, "pack/a", kPriority).failed);
    host_->stopWorker();

    std::shared_ptr<InterfaceImpl> impl = impl_;
    // With the worker stopped, this request stays pending until the test serves it by hand below.
    BackgroundCall waiting([impl] { impl->LoadResource(kDrp, "pack/a", kPriority); });
    ASSERT_TRUE(host_->waitForPendingRequest());
    EXPECT_FALSE(waiting.finishedWithin(20ms)) << "a stopped worker answered";
    EXPECT_EQ(host_->serveRequests(), 1);
    EXPECT_TRUE(waiting.finishedWithin());
}

TEST_F(TestHostTest, KeyScriptFollowsTheFrameBeginCallbacks) {
    start(TestHost::Mode::Asynchronous);
    host_->setKeyScript(0, {0x1, 0x2});
    host_->setKeyScript(1, {0x10});
    EXPECT_EQ(impl_->readInput(0), 0u) << "no frame has begun";
    // Each begin moves every script on one entry: index 0 reads 0x1, 0x2, then 0, while index 1
    // has a single entry and reads 0 from the second frame.
    impl_->onFrameBegin();
    EXPECT_EQ(impl_->readInput(0), 0x1u);
    EXPECT_EQ(impl_->readInput(1), 0x10u);
    impl_->onFrameBegin();
    EXPECT_EQ(impl_->readInput(0), 0x2u);
    EXPECT_EQ(impl_->readInput(1), 0u) << "past the end of its script";
    impl_->onFrameBegin();
    EXPECT_EQ(impl_->readInput(0), 0u);
    // Three begins without an end count as three frames.
    EXPECT_EQ(host_->frameCount(), 3);
}

TEST_F(TestHostTest, EngineStepCallsFrameBeginThenEnd) {
    start(TestHost::Mode::Asynchronous);
    EXPECT_EQ(host_->runFrames(2), 2);
    EXPECT_THAT(host_->frameCalls(), ElementsAre(TestHost::FrameCall::Begin, TestHost::FrameCall::End,
                                                 TestHost::FrameCall::Begin, TestHost::FrameCall::End));
    EXPECT_EQ(host_->frameCount(), 2);
}

TEST_F(TestHostTest, DestructionUnregistersTheInterface) {
    start(TestHost::Mode::Asynchronous);
    // The test's own reference goes first, so that it does not keep the interface alive past the
    // host.
    impl_.reset();
    host_.reset();
    EXPECT_EQ(InterfaceImpl::getInstance(), nullptr);
    EXPECT_EQ(TestHost::current(), nullptr);
}

}  // namespace
