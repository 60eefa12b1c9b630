// The host-interface entry points: registration, the load-request entries, and the teardown
// orders a host may use while the engine's loader waits for an answer.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/character_input.h"
#include "battle/engine.h"
#include "battle_core.h"
#include "capi/interface_impl.h"
#include "test_host.h"

namespace {

using namespace std::chrono_literals;

// Drives the C entry points as a host would, with loads, polls, completions and teardown steps
// spread over several threads. The current interface and the engine are shared by the whole
// process, so every case here builds on a fixture whose TearDown removes both. Calls that may
// block run in a BackgroundCall, whose finishedWithin turns a hang into a test failure. The
// parameterised suites run one scenario over several closing calls or teardown orders. Loads
// follow one path throughout: LoadResource enters a request, a poll shows it without taking it,
// and a completion or a teardown ends the wait.
const int kDrp = typeCodeOf("DRP");
constexpr int kPriority = 100;

class CapiInterfaceTest : public ::testing::Test {
protected:
    // Runs after a failed ASSERT too, so a case that stops halfway leaves no interface or engine
    // to the next one. Many cases have already removed one or both by then, so both calls must
    // accept that nothing is there.
    void TearDown() override {
        BattleCoreUnregisterInterface();
        BattleCoreEngineDestroy();
    }
};

// Looks at the request table itself and returns once a loader has entered its request. Closing
// before that point would only exercise the refusal of a new load, not the waking of a waiting
// one.
bool waitForPending(InterfaceImpl& host) {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (host.requestIds().empty()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(100us);
    }
    return true;
}

void ignoreData(void*) {}
// No load runs while this callback is set: the cases only store its address and compare it.
int failLoad(int, const char*, int, void**, int*) {
    return 1;
}
// Player 1 gets a value of its own, so an input object that asks for the wrong player reads 0x11
// instead of 0x55.
uint32_t keysOfPlayer(int player) {
    return player == 1 ? 0x55u : 0x11u;
}
// Differs from both values of keysOfPlayer, so reading 0x99 proves that the newly set word was
// called.
uint32_t otherKeys(int) {
    return 0x99u;
}

TEST_F(CapiInterfaceTest, WithoutAnInterfaceEntriesDoNothingAndPollZeroesItsOuts) {
    // The outs start with non-zero values, so the checks can tell zeroing from leaving them alone.
    int type = 7;
    const char* path = "stale";
    int priority = 7;
    EXPECT_EQ(BattleCorePollResourceRequest(&type, &path, &priority), -1);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(path, nullptr);
    EXPECT_EQ(priority, 0);
    // Each out is optional; the polling loops further down rely on passing null for what they
    // don't need.
    EXPECT_EQ(BattleCorePollResourceRequest(nullptr, nullptr, nullptr), -1);

    const uint8_t byte = 1;
    // None of these calls has a result to check. The two expectations at the end show that none of
    // them created an interface or an engine on the way.
    BattleCoreCompleteResourceRequest(0, 0, &byte, 1);
    BattleCoreStopResourceRequests();
    BattleCoreSetLoadResourceCallback(&failLoad);
    BattleCoreSetReleaseDataCallback(&ignoreData);
    BattleCoreSetUnusedCallback(nullptr);
    BattleCoreUnregisterInterface();
    EXPECT_EQ(InterfaceImpl::getInstance(), nullptr);
    EXPECT_EQ(BattleCore::Engine::getInstance(), nullptr) << "only registration creates the engine";
}

TEST_F(CapiInterfaceTest, RegisterCreatesTheEngineOnceAndUnregisterRemovesIt) {
    BattleCoreRegisterInterface(1);
    const std::shared_ptr<InterfaceImpl> host = InterfaceImpl::getInstance();
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(host->isAsynchronous());
    BattleCore::Engine* engine = BattleCore::Engine::getInstance();
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->getInterfaceObject(), host.get());

    // Asks for the other mode on purpose: if the second call replaced or reconfigured the
    // interface, isAsynchronous would turn false.
    BattleCoreRegisterInterface(0);
    EXPECT_EQ(InterfaceImpl::getInstance(), host) << "a second registration must keep the first interface";
    EXPECT_TRUE(host->isAsynchronous());

    BattleCoreUnregisterInterface();
    EXPECT_EQ(InterfaceImpl::getInstance(), nullptr);
    // The engine stays alive after the interface is unregistered, so its pointer is still usable
    // here, and it must have let go of the interface object.
    EXPECT_EQ(engine->getInterfaceObject(), nullptr);
}

TEST_F(CapiInterfaceTest, SetterAfterReregistrationReachesTheNewInterfaceOnly) {
    BattleCoreRegisterInterface(0);
    // Holding this reference keeps the first object alive after it is unregistered. Its word can
    // then still be read, and the second object cannot reuse its address, which would defeat the
    // ASSERT_NE below.
    const std::shared_ptr<InterfaceImpl> first = InterfaceImpl::getInstance();
    BattleCoreUnregisterInterface();
    // Falls between two registrations, so the word must neither reach the old object nor be
    // remembered for the next one.
    BattleCoreSetLoadResourceCallback(&failLoad);
    EXPECT_EQ(first->callbacks().loadResource.load(), nullptr);

    BattleCoreRegisterInterface(0);
    const std::shared_ptr<InterfaceImpl> second = InterfaceImpl::getInstance();
    ASSERT_NE(second, first);
    EXPECT_EQ(second->callbacks().loadResource.load(), nullptr) << "a new interface starts with no words";
    BattleCoreSetLoadResourceCallback(&failLoad);
    EXPECT_EQ(second->callbacks().loadResource.load(), &failLoad);
}

TEST_F(CapiInterfaceTest, InputReadsTheCurrentInterfaceAtEachFrame) {
    BattleCoreRegisterInterface(1);
    BattleCoreSetGetInputCallback(&keysOfPlayer);
    // Obtained once and kept across both registrations: the input object must look up the
    // interface at each update instead of holding on to the one that made it.
    const std::shared_ptr<BattleCore::CharacterInput> input =
        InterfaceImpl::getInstance()->getCharacterInput(1);
    input->setFrame(0);
    input->update();
    EXPECT_EQ(input->getKeyLevel(), 0x55u);

    BattleCoreUnregisterInterface();
    // With no interface the level must drop to 0; keeping 0x55 would leave a key held down after
    // the host has gone.
    input->setFrame(1);
    input->update();
    EXPECT_EQ(input->getKeyLevel(), 0u);

    BattleCoreRegisterInterface(1);
    BattleCoreSetGetInputCallback(&otherKeys);
    input->setFrame(2);
    input->update();
    EXPECT_EQ(input->getKeyLevel(), 0x99u);
}

// Each way a host can close the interface must free a loader that waits for an answer.
enum class Closing { Stop, Unregister };

// In the Stop case the interface is still registered when the test ends, and the inherited
// TearDown removes it.
class CapiClosingTest : public CapiInterfaceTest, public ::testing::WithParamInterface<Closing> {};

TEST_P(CapiClosingTest, WakesAWaitingLoaderAndLaterLoadsFailAtOnce) {
    BattleCoreRegisterInterface(1);
    const std::shared_ptr<InterfaceImpl> host = InterfaceImpl::getInstance();
    // The lambda owns its references to the result and the host. If an ASSERT leaves the test
    // early, a loader that is still running writes to memory that it keeps alive itself.
    auto result = std::make_shared<LoadResult>();
    BackgroundCall waiting([host, result] { *result = host->LoadResource(kDrp, "pack/a.drp", kPriority); });
    ASSERT_TRUE(waitForPending(*host));

    if (GetParam() == Closing::Stop) {
        BattleCoreStopResourceRequests();
    } else {
        BattleCoreUnregisterInterface();
    }
    ASSERT_TRUE(waiting.finishedWithin()) << "the loader still waits";
    // The result is read only after finishedWithin has returned true, so the loader's write and
    // this read cannot overlap.
    EXPECT_TRUE(result->failed);
    EXPECT_EQ(BattleCorePollResourceRequest(nullptr, nullptr, nullptr), -1);

    auto later = std::make_shared<LoadResult>();
    // Goes through the kept pointer, because after Unregister getInstance no longer returns this
    // object. Nobody polls now, so a load that entered a wait would stay there.
    BackgroundCall again([host, later] { *later = host->LoadResource(kDrp, "pack/b.drp", kPriority); });
    ASSERT_TRUE(again.finishedWithin()) << "a load after closing must fail at once";
    EXPECT_TRUE(later->failed);
}

INSTANTIATE_TEST_SUITE_P(Closings, CapiClosingTest, ::testing::Values(Closing::Stop, Closing::Unregister),
                         [](const auto& info) {
                             // gtest appends this text to the test name, as in
                             // "Closings/CapiClosingTest.WakesAWaitingLoaderAndLaterLoadsFailAtOnce/Stop".
                             return info.param == Closing::Stop ? "Stop" : "Unregister";
                         });

// The engine's own loader thread waits in a load that the host never answers; every teardown
// order must still finish, and none may touch a deleted interface.
enum class TeardownStep { Stop, DestroyEngine, Unregister };

void runTeardownStep(TeardownStep step) {
    switch (step) {
        case TeardownStep::Stop:
            BattleCoreStopResourceRequests();
            break;
        case TeardownStep::DestroyEngine:
            BattleCoreEngineDestroy();
            break;
        case TeardownStep::Unregister:
            BattleCoreUnregisterInterface();
            break;
    }
}

// The name ends up in the gtest test name, so it may hold only letters, digits and underscores.
// The steps run in list order.
struct TeardownOrder {
    const char* name;
    std::vector<TeardownStep> steps;
};

class TeardownTest : public CapiInterfaceTest, public ::testing::WithParamInterface<TeardownOrder> {};

TEST_P(TeardownTest, FinishesWhileTheLoaderWaits) {
    auto host = std::make_unique<TestHost>(TestHost::Mode::Asynchronous);
    host->holdRequests(true);
    BattleCoreEngineRequestMode(4);  // initialisation loads the common packs
    // The first step may run only once the loader has a request pending; otherwise the teardown
    // would meet an idle loader and prove nothing.
    ASSERT_TRUE(host->waitForPendingRequest()) << "the engine asked for nothing";

    for (const TeardownStep step : GetParam().steps) {
        // A step may block on the waiting loader, so it runs on its own thread and leaves this one
        // free to answer the requests. The steps still run one after another, as each is waited
        // for before the next begins.
        BackgroundCall call([step] { runTeardownStep(step); });
        if (!call.finishedWithin()) {
            // ADD_FAILURE records the failure without leaving the test, so the recovery below
            // still runs. The step prints as its number, for example 1 for DestroyEngine.
            ADD_FAILURE() << "teardown step " << static_cast<int>(step) << " hangs while the loader waits";
            // Answer what is left, so that the failure ends the test instead of hanging it.
            host->holdRequests(false);
            host->startWorker();
            ASSERT_TRUE(call.finishedWithin()) << "still hanging with every request answered";
        }
    }
    // The host goes only after the last step, so the two checks also cover what its destructor
    // leaves behind.
    host.reset();
    EXPECT_EQ(InterfaceImpl::getInstance(), nullptr);
    EXPECT_EQ(BattleCore::Engine::getInstance(), nullptr);
}

// Only the first order calls Stop. In the other two, destroying the engine or unregistering has to
// free the waiting loader by itself.
INSTANTIATE_TEST_SUITE_P(
    Orders, TeardownTest,
    ::testing::Values(
        TeardownOrder{"StopDestroyUnregister",
                      {TeardownStep::Stop, TeardownStep::DestroyEngine, TeardownStep::Unregister}},
        TeardownOrder{"DestroyUnregister", {TeardownStep::DestroyEngine, TeardownStep::Unregister}},
        TeardownOrder{"UnregisterDestroy", {TeardownStep::Unregister, TeardownStep::DestroyEngine}}),
    [](const auto& info) { return std::string(info.param.name); });

// A host thread polls a request and goes on reading its path while the main thread tears the
// engine down in each order; the path must stay valid until the host completes the request. Run
// under ASan and TSan (several rounds per order, as the race is timing dependent).
class LatePathTest : public CapiInterfaceTest, public ::testing::WithParamInterface<TeardownOrder> {};

TEST_P(LatePathTest, PolledPathOutlivesEveryTeardown) {
    constexpr int kRounds = 10;
    for (int round = 0; round < kRounds; ++round) {
        BattleCoreRegisterInterface(1);
        BattleCoreEngineRequestMode(4);  // initialisation loads the common packs
        // The host thread sets polled once it has its reference copy, and only then does the
        // teardown start; tornDown ends its reading loop. The thread captures these locals by
        // reference, so it must be joined before the round ends. No ASSERT may stand between its
        // start and the join, since destroying a joinable std::thread terminates the process.
        std::atomic<bool> polled{false};
        std::atomic<bool> tornDown{false};
        std::atomic<int> wrongReads{0};
        std::thread hostThread([&] {
            const auto deadline = std::chrono::steady_clock::now() + 5s;
            const char* path = nullptr;
            int id = -1;
            while ((id = BattleCorePollResourceRequest(nullptr, &path, nullptr)) < 0) {
                if (std::chrono::steady_clock::now() >= deadline) break;
                std::this_thread::yield();
            }
            // Without a request the path is null, and building a std::string from null is
            // undefined.
            const std::string first = id >= 0 ? path : "";
            // Set even when no request came, or the main thread would spin on it for ever.
            polled.store(true);
            if (id < 0) return;
            while (!tornDown.load()) {
                // Comparing a std::string with a char pointer reads the characters, so each pass
                // touches the memory itself, which lets ASan notice a freed path.
                if (first != path) ++wrongReads;
            }
            if (first != path) ++wrongReads;  // read once more after the whole teardown
            // The completion ends the path's lifetime, so it must follow the last read. By now the
            // interface is gone, and the entry still has to accept the id.
            BattleCoreCompleteResourceRequest(id, InterfaceImpl::kStatusFailed, nullptr, 0);
        });
        while (!polled.load()) std::this_thread::yield();
        for (const TeardownStep step : GetParam().steps) runTeardownStep(step);
        tornDown.store(true);
        hostThread.join();
        ASSERT_EQ(wrongReads.load(), 0) << "round " << round;
        ASSERT_EQ(InterfaceImpl::getInstance(), nullptr);
    }
}

// Both orders of Unregister and DestroyEngine appear, each with and without a Stop before them.
INSTANTIATE_TEST_SUITE_P(
    Orders, LatePathTest,
    ::testing::Values(
        TeardownOrder{"UnregisterDestroy", {TeardownStep::Unregister, TeardownStep::DestroyEngine}},
        TeardownOrder{"DestroyUnregister", {TeardownStep::DestroyEngine, TeardownStep::Unregister}},
        TeardownOrder{"StopUnregisterDestroy",
                      {TeardownStep::Stop, TeardownStep::Unregister, TeardownStep::DestroyEngine}},
        TeardownOrder{"StopDestroyUnregister",
                      {TeardownStep::Stop, TeardownStep::DestroyEngine, TeardownStep::Unregister}}),
    [](const auto& info) { return std::string(info.param.name); });

// The engine's first load request: its id once polled, -1 when none came in time.
int pollFirstRequest() {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    int id = -1;
    // The poll does not take the request, so the id returned here is still pending and the caller
    // has to complete it.
    while ((id = BattleCorePollResourceRequest(nullptr, nullptr, nullptr)) < 0) {
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::yield();
    }
    return id;
}

// An interface leaves a polled request unanswered; the host completes it late, on its own thread,
// while the main thread registers the next interface and its engine asks for a load. The late
// completion must release only its own path: the new engine's request stays pending. Run under
// ASan and TSan (many rounds, as the race is timing dependent).
TEST_F(CapiInterfaceTest, ALateCompletionFromAnEarlierInterfaceLeavesTheNewRequestPending) {
    constexpr int kRounds = 1000;
    // EXPECT does not leave the loop, so HasFailure ends it after the first bad round.
    for (int round = 0; round < kRounds && !HasFailure(); ++round) {
        // Earlier cases may have left requests that nobody completes.
        const size_t kept = InterfaceImpl::retiredRequestCount();
        BattleCoreRegisterInterface(1);
        BattleCoreEngineCreate();
        BattleCoreEngineRequestMode(4);  // initialisation loads the common packs
        const int oldId = pollFirstRequest();
        ASSERT_GE(oldId, 0) << "round " << round;
        BattleCoreEngineDestroy();
        BattleCoreUnregisterInterface();
        // The polled request has outlived its interface, so the count grows by one: with 2 left by
        // earlier cases it is 3 here, and 2 again once the late completion has run.
        ASSERT_EQ(InterfaceImpl::retiredRequestCount(), kept + 1) << "round " << round;

        // Started before the next registration, so the completion can land before, during or after
        // the new engine's request. If it hit that request, its failed status would answer it.
        std::thread late(
            [oldId] { BattleCoreCompleteResourceRequest(oldId, InterfaceImpl::kStatusFailed, nullptr, 0); });
        BattleCoreRegisterInterface(1);
        BattleCoreEngineCreate();
        BattleCoreEngineRequestMode(4);
        const int newId = pollFirstRequest();
        // Joined before the next ASSERT, which could otherwise return with the thread still
        // joinable.
        late.join();
        ASSERT_GE(newId, 0) << "round " << round;
        EXPECT_EQ(BattleCorePollResourceRequest(nullptr, nullptr, nullptr), newId)
            << "round " << round << ": the late completion answered the new engine's request";
        EXPECT_EQ(InterfaceImpl::retiredRequestCount(), kept)
            << "round " << round << ": the old path was kept";

        BattleCoreEngineDestroy();
        BattleCoreUnregisterInterface();
        // Releases the path of this round's second request as well, so that the next round starts
        // from the same count.
        BattleCoreCompleteResourceRequest(newId, InterfaceImpl::kStatusFailed, nullptr, 0);
        EXPECT_EQ(InterfaceImpl::retiredRequestCount(), kept) << "round " << round;
    }
}

// Concurrency: loaders on several threads while a worker polls and completes; run under TSan.
TEST_F(CapiInterfaceTest, ConcurrentLoadsServedByAWorker) {
    constexpr int kThreads = 4;
    constexpr int kLoadsPerThread = 40;
    TestHost testHost(TestHost::Mode::Asynchronous);
    for (int i = 0; i < kLoadsPerThread; ++i) {
        // Resource i holds i + 1 bytes of value i, so size and content both identify it: "pack/5"
        // is six bytes of 5.
        testHost.addResource(kDrp, "pack/" + std::to_string(i), std::vector<uint8_t>(i + 1, uint8_t(i)));
    }
    testHost.startWorker();
    const std::shared_ptr<InterfaceImpl> host = InterfaceImpl::getInstance();

    auto wrong = std::make_shared<std::atomic<int>>(0);
    std::vector<std::unique_ptr<BackgroundCall>> loaders;
    for (int t = 0; t < kThreads; ++t) {
        loaders.push_back(std::make_unique<BackgroundCall>([host, wrong] {
            for (int i = 0; i < kLoadsPerThread; ++i) {
                const LoadResult r = host->LoadResource(kDrp, "pack/" + std::to_string(i), kPriority);
                // The size is compared before the bytes are touched; i is the last valid index
                // only when the size is i + 1.
                if (r.failed || r.size != uint64_t(i + 1) || r.bytes[i] != uint8_t(i)) ++*wrong;
            }
        }));
    }
    // These extra polls compete with the worker for the table. They take nothing, so the worker
    // still sees every request.
    for (int i = 0; i < 200; ++i) BattleCorePollResourceRequest(nullptr, nullptr, nullptr);
    for (auto& loader : loaders) ASSERT_TRUE(loader->finishedWithin(10s));
    EXPECT_EQ(wrong->load(), 0);
    // The threads ask for the same 40 paths, yet each load must reach the host: 4 * 40 = 160.
    EXPECT_EQ(testHost.loads().size(), size_t(kThreads * kLoadsPerThread));
}

TEST_F(CapiInterfaceTest, SyncWordsMayBeSetWhileTheLoaderReadsThem) {
    TestHost testHost(TestHost::Mode::Synchronous);
    testHost.addResource(kDrp, "pack/a", {1, 2, 3});
    const std::shared_ptr<InterfaceImpl> host = InterfaceImpl::getInstance();
    auto done = std::make_shared<std::atomic<bool>>(false);
    BackgroundCall loader([host, done] {
        while (!done->load()) host->LoadResource(kDrp, "pack/a", kPriority);
    });
    // Setting a word while the loader runs is allowed; re-setting the host's own words keeps the
    // loads valid.
    const std::shared_ptr<InterfaceImpl> same = InterfaceImpl::getInstance();
    // Reads back the words that TestHost installed, so the stores below race with the loader
    // without changing what its loads return.
    const BattleCoreLoadResourceCallback load = same->callbacks().loadResource.load();
    const BattleCoreReleaseDataCallback release = same->callbacks().releaseData.load();
    for (int i = 0; i < 500; ++i) {
        BattleCoreSetLoadResourceCallback(load);
        BattleCoreSetReleaseDataCallback(release);
    }
    done->store(true);
    ASSERT_TRUE(loader.finishedWithin());
    // The loader drops each result at once, and it has finished by now, so every buffer the host
    // handed out must have come back.
    EXPECT_EQ(testHost.outstandingBuffers(), 0);
}

}  // namespace
