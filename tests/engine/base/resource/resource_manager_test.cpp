// The resource manager's cache, its resource loader and its releases, driven through a fake load
// function, and once through the engine and a host on the C interface.
#include "base/resource/resource_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/resource/resource_handle.h"
#include "base/resource/resource_list.h"
#include "battle_core.h"
#include "fake_loader.h"
#include "test_host.h"

namespace {

using namespace std::chrono_literals;
using resource_test::assetIdBytes;
using resource_test::FakeLoader;
using resource_test::waitUntil;
using vesk::ResourceData;
using vesk::ResourceDataEngineResource;
using vesk::ResourceDataGeneral;
using vesk::ResourceHandleBase;
using vesk::ResourceManager;

constexpr uint32_t kRaw = vesk::makeTypeCode("RAW");
constexpr uint32_t kStage = vesk::makeTypeCode("#STG");
constexpr uint32_t kBare = vesk::makeTypeCode("BARE");
constexpr int kPriority = 100;

// Copies the characters alone, without a terminating zero, so the size of a loaded resource equals
// the length of the text.
std::vector<uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// Success and failure both end the wait. A true result means that the load is over, so tests that
// care about the outcome check the state afterwards.
bool settled(const ResourceData& resource) {
    return waitUntil([&] {
        const uint32_t state = resource.getState();
        return state == ResourceData::kLoaded || state == ResourceData::kFailed;
    });
}

class ResourceManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(ResourceManager::getInstance(), nullptr);
        manager = ResourceManager::createInstance();
        loader.install(*manager);
    }
    void TearDown() override {
        // Destroying the manager waits for a load in progress. A test that ended early with the
        // loader still held would hang here if the hold were not lifted first.
        loader.hold(false);
        ResourceManager::destroyInstance();
    }

    // A loaded engine asset whose host id is id.
    ResourceHandleBase<ResourceDataEngineResource> loadAsset(const std::string& path, int id) {
        // The answer is registered before the request, because the loader may ask for the path as
        // soon as Load has queued it.
        loader.answer(kStage, path, assetIdBytes(id));
        ResourceHandleBase<ResourceDataEngineResource> handle;
        // ASSERT macros return without a value and so cannot be used in a function that returns a
        // handle. A failure here is recorded and the test goes on.
        EXPECT_EQ(handle.Load(path.c_str(), kStage, kPriority), 1);
        EXPECT_TRUE(handle && settled(*handle));
        return handle;
    }

    // The fixture's members outlive TearDown, so the loader is still there for the host calls that
    // destroying the manager makes.
    FakeLoader loader;
    ResourceManager* manager = nullptr;
};

TEST_F(ResourceManagerTest, ResourcesAreKeyedByTypeCodeAndFileName) {
    loader.answer(kRaw, "a/b/x", bytesOf("abc"));
    ResourceHandleBase<ResourceDataGeneral> first, second, otherType, bare;
    ASSERT_EQ(first.Load("a/b/x", kRaw, kPriority), 1);
    // "c/x" ends in the same file name as "a/b/x" and has the same type code, so it shares the
    // first resource. The directory is not part of the key, and the path stays the one first
    // requested.
    ASSERT_EQ(second.Load("c/x", kRaw, kPriority), 1);
    ASSERT_EQ(otherType.Load("a/b/x", kStage, kPriority), 1);
    // A bare file name has no directory, so the resource's path stays empty while its name is "x".
    ASSERT_EQ(bare.Load("x", kBare, 7), 1);

    EXPECT_EQ(first.get(), second.get());
    EXPECT_NE(first.get(), otherType.get());
    EXPECT_EQ(first->name, "x");
    EXPECT_EQ(first->path, "a/b/x");
    EXPECT_EQ(bare->path, "");
    // Two of these have no prepared answer and end as failed, which is enough here: the calls are
    // compared only after each request has been served.
    for (const auto* handle : {&first, &otherType, &bare}) ASSERT_TRUE(settled(**handle));

    ASSERT_EQ(first->getState(), ResourceData::kLoaded);
    EXPECT_EQ(std::string(first->getData(), first->getData() + first->getSize()), "abc");
    // The host is asked by the path as first requested; a bare name is asked as it stands.
    EXPECT_THAT(loader.calls(), ::testing::UnorderedElementsAre(FakeLoader::Call{kRaw, "a/b/x", kPriority},
                                                                FakeLoader::Call{kStage, "a/b/x", kPriority},
                                                                FakeLoader::Call{kBare, "x", 7}));
}

TEST_F(ResourceManagerTest, RequestDroppedBeforeTheLoaderReachesItNeverReachesTheHost) {
    // Holding the loader inside its first call keeps later requests in the queue, where the test
    // can act on them before they are served.
    loader.hold(true);
    ResourceHandleBase<ResourceDataGeneral> blocker;
    blocker.Load("blocker", kRaw, kPriority);
    // From here on the loader is known to be busy with the blocker, so "dropped" cannot be picked
    // up before its handle is gone.
    ASSERT_TRUE(loader.waitForHeldLoad());

    std::weak_ptr<ResourceDataGeneral> dropped;
    {
        ResourceHandleBase<ResourceDataGeneral> handle;
        handle.Load("dropped", kRaw, kPriority);
        dropped = handle.shared();
    }
    ResourceHandleBase<ResourceDataGeneral> after;
    // This request has the same priority and arrives later. Once it has settled, the loader has
    // certainly passed the place of the dropped one.
    after.Load("after", kRaw, kPriority);
    loader.hold(false);
    ASSERT_TRUE(settled(*after));

    // Nothing but the cache held it, and the cache let it go.
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(loader.calls(),
              (std::vector<FakeLoader::Call>{{kRaw, "blocker", kPriority}, {kRaw, "after", kPriority}}));
}

TEST_F(ResourceManagerTest, SmallerPrioritiesLoadFirstAndEqualOnesInArrivalOrder) {
    loader.hold(true);
    ResourceHandleBase<ResourceDataGeneral> blocker, late1, early, late2;
    // The blocker occupies the loader while the other three queue up, so their order of service is
    // decided by priority and not by timing.
    blocker.Load("blocker", kRaw, 0);
    ASSERT_TRUE(loader.waitForHeldLoad());
    late1.Load("late1", kRaw, 100);
    early.Load("early", kRaw, 50);
    late2.Load("late2", kRaw, 100);
    loader.hold(false);
    // "late2" has the largest priority value and arrived last, so when it has settled the others
    // have been called as well.
    ASSERT_TRUE(settled(*late2));

    std::vector<std::string> order;
    for (const FakeLoader::Call& call : loader.calls()) order.push_back(call.path);
    EXPECT_EQ(order, (std::vector<std::string>{"blocker", "early", "late1", "late2"}));
}

// A failure is final: the failed resource stays cached and later requests share it, unretried.
TEST_F(ResourceManagerTest, FailedLoadsStayCachedInTheirFailedState) {
    struct Case {
        const char* name;
        bool engineAsset;
        bool answered;
        bool loadFunction;
    };
    // Each row fails for its own reason: no answer, an answer too short for an engine asset, and
    // an answer that cannot be fetched because no load function is set.
    const Case cases[] = {
        {"host has no such resource", false, false, true},
        {"engine asset of 3 bytes", true, true, true},
        {"no load function installed", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("failing/") + c.name;
        if (c.answered) loader.answer(kStage, path, {1, 2, 3});
        if (!c.loadFunction) manager->setLoadFunction(nullptr);
        // The loader records calls across the cases, so each case compares with the count it
        // started from.
        const size_t callsBefore = loader.calls().size();

        // The class requested depends on the case, but both results are held through the base
        // class so that the checks below are shared.
        auto request = [&]() -> ResourceHandleBase<ResourceData> {
            if (c.engineAsset) {
                return ResourceHandleBase<ResourceData>(
                    manager->requestResource<ResourceDataEngineResource>(kStage, path.c_str(), kPriority));
            }
            return ResourceHandleBase<ResourceData>(
                manager->requestResource<ResourceDataGeneral>(kStage, path.c_str(), kPriority));
        };
        ResourceHandleBase<ResourceData> first = request();
        ASSERT_TRUE(first && settled(*first));
        EXPECT_EQ(first->getState(), ResourceData::kFailed);
        // A resource without a valid engine asset reports -1, so a failed load cannot be mistaken
        // for an asset with a real id.
        EXPECT_EQ(first->getEngineAssetId(), -1);

        ResourceHandleBase<ResourceData> again = request();
        EXPECT_EQ(again.get(), first.get());
        // The first request makes one host call, or none when no load function is set. The second
        // request adds nothing, as it is answered from the cache.
        EXPECT_EQ(loader.calls().size(), callsBefore + (c.loadFunction ? 1 : 0));
        // Puts the load function back for the next case, because one case removes it.
        loader.install(*manager);
    }
}

TEST_F(ResourceManagerTest, UpdateHandsOneReleasedEngineAssetBackPerCallInReleaseOrder) {
    auto a = loadAsset("a", 11);
    auto b = loadAsset("b", 22);
    auto c = loadAsset("c", 33);
    // Three bytes are too few for an asset id, so this resource fails and has nothing to give back
    // to the host.
    ResourceHandleBase<ResourceDataEngineResource> tooShort;
    loader.answer(kStage, "short", {1, 2, 3});
    tooShort.Load("short", kStage, kPriority);
    ASSERT_TRUE(settled(*tooShort));

    b.reset();
    a.reset();
    tooShort.reset();
    c.reset();
    // Letting go only queues the assets. The host hears of them during update, not inside reset.
    EXPECT_TRUE(loader.released().empty());

    // The release order is b, a, the failed one, then c. The updates thus add 22, then 11, then
    // nothing, as the failed asset uses up a turn without a host call, then 33. The fifth finds
    // the queue empty.
    const std::vector<std::vector<int>> afterEachUpdate = {
        {22}, {22, 11}, {22, 11}, {22, 11, 33}, {22, 11, 33}};
    for (const std::vector<int>& expected : afterEachUpdate) {
        manager->update();
        EXPECT_EQ(loader.released(), expected);
    }
}

TEST_F(ResourceManagerTest, AResourceStaysCachedUntilItsLastHolderReleasesIt) {
    loader.answer(kRaw, "x", bytesOf("x"));
    ResourceHandleBase<ResourceDataGeneral> first, second;
    first.Load("x", kRaw, kPriority);
    second.Load("x", kRaw, kPriority);
    ASSERT_TRUE(settled(*first));
    std::weak_ptr<ResourceDataGeneral> original = first.shared();

    first.reset();
    ResourceHandleBase<ResourceDataGeneral> third;
    // The second handle still holds the resource, so the cache hands out the same object again.
    third.Load("x", kRaw, kPriority);
    EXPECT_EQ(third.shared(), original.lock());

    second.reset();
    third.reset();
    EXPECT_TRUE(original.expired());
    // The entry left the cache together with its last holder, so this request loads afresh and
    // brings the host calls to two.
    third.Load("x", kRaw, kPriority);
    ASSERT_TRUE(settled(*third));
    EXPECT_EQ(loader.calls().size(), 2u);
}

// A second object of a cached name (a pack record, say) must not take the cached one's entry.
TEST_F(ResourceManagerTest, ReleasingAnotherObjectOfTheSameNameKeepsTheCachedOne) {
    loader.answer(kRaw, "x", bytesOf("x"));
    ResourceHandleBase<ResourceDataGeneral> cached;
    cached.Load("x", kRaw, kPriority);
    ASSERT_TRUE(settled(*cached));

    // This object is created outside the manager but has the type code and name of the cached one,
    // so it would match the cache entry by key alone.
    auto duplicate = std::make_shared<ResourceDataGeneral>();
    duplicate->typeCode = kRaw;
    duplicate->name = "x";
    std::shared_ptr<ResourceData> reference = std::move(duplicate);
    // The reference is taken over and left empty. The cache entry must stay, because it points to
    // a different object.
    manager->releaseResource(reference);
    EXPECT_FALSE(reference);

    ResourceHandleBase<ResourceDataGeneral> again;
    again.Load("x", kRaw, kPriority);
    EXPECT_EQ(again.get(), cached.get());
    EXPECT_EQ(loader.calls().size(), 1u);
}

TEST_F(ResourceManagerTest, SettingTheLoadFunctionWaitsUntilNoLoaderIsInsideTheOldOne) {
    loader.hold(true);
    ResourceHandleBase<ResourceDataGeneral> held;
    held.Load("held", kRaw, kPriority);
    ASSERT_TRUE(loader.waitForHeldLoad());

    // The call runs in the background because it is expected to block. The lambda copies the
    // manager pointer, so it does not depend on the fixture object.
    BackgroundCall clear([manager = manager] { manager->setLoadFunction(nullptr); });
    // A slow machine cannot make this check fail by mistake: a call that is late to start has not
    // finished either.
    EXPECT_FALSE(clear.finishedWithin(50ms));
    loader.hold(false);
    // Once the held load returns, the waiting call must complete. After that no loader can still
    // be inside the old function.
    ASSERT_TRUE(clear.finishedWithin(5s));

    // Without a load function a request fails without a call.
    ResourceHandleBase<ResourceDataGeneral> later;
    later.Load("later", kRaw, kPriority);
    ASSERT_TRUE(settled(*later));
    EXPECT_EQ(later->getState(), ResourceData::kFailed);
    EXPECT_EQ(loader.calls().size(), 1u);
}

TEST_F(ResourceManagerTest, TeardownWaitsForTheLoadInProgressAndServesNothingQueued) {
    auto released = loadAsset("released", 5);
    // No update follows, so the asset is still waiting to be handed back when teardown begins.
    released.reset();
    loader.hold(true);
    ResourceHandleBase<ResourceDataGeneral> inProgress, queued;
    inProgress.Load("in-progress", kRaw, kPriority);
    ASSERT_TRUE(loader.waitForHeldLoad());
    // The only way this request could be served is by a loader that carries on with its queue
    // during teardown.
    queued.Load("queued", kRaw, kPriority);

    BackgroundCall teardown([] { ResourceManager::destroyInstance(); });
    EXPECT_FALSE(teardown.finishedWithin(50ms));
    loader.hold(false);
    ASSERT_TRUE(teardown.finishedWithin(5s));

    // TearDown calls destroyInstance once more after this test, so the call has to accept that no
    // instance is left.
    EXPECT_EQ(ResourceManager::getInstance(), nullptr);
    // The handle keeps its resource alive beyond the manager, and the state shows that the loader
    // never took it up. Handles must therefore also be able to let go when no manager exists.
    EXPECT_EQ(queued->getState(), ResourceData::kQueued);
    // The two calls are for "released" and "in-progress".
    EXPECT_EQ(loader.calls().size(), 2u);
    // The deferred release still reached the host.
    EXPECT_EQ(loader.released(), (std::vector<int>{5}));
}

TEST_F(ResourceManagerTest, TeardownStopsTheListLoaderPollingItsPack) {
    loader.hold(true);
    vesk::ResourceList list;
    ASSERT_EQ(list.Load("packfile/pending", 0, kPriority), 1);
    ASSERT_TRUE(loader.waitForHeldLoad());
    // Waiting for kLoading makes sure that teardown meets a list that is already being worked on
    // and not one that still sits in a queue.
    ASSERT_TRUE(waitUntil([&] { return list.GetState() == vesk::ResourceList::kLoading; }));

    BackgroundCall teardown([] { ResourceManager::destroyInstance(); });
    // The list gives up while its pack's load is still held.
    EXPECT_TRUE(waitUntil([&] { return list.GetState() == vesk::ResourceList::kFailed; }, 2s));
    // The list has failed, but the pack's own load is still inside the load function, and teardown
    // cannot finish before that returns.
    EXPECT_FALSE(teardown.finished());
    loader.hold(false);
    EXPECT_TRUE(teardown.finishedWithin(5s));
}

// Keeps the engine of a test from outliving it.
struct EngineGuard {
    ~EngineGuard() { BattleCoreEngineDestroy(); }
};

TEST(ResourceManagerThroughHost, ReleasedEngineAssetsGoBackToTheHostOnEngineUpdates) {
    TestHost host;
    // Declared after the host, the guard is destroyed before it, so the engine is gone by the time
    // the host ends, even when an assertion leaves the test early.
    EngineGuard engine;
    host.startWorker();
    host.addResource(typeCodeOf("#STG"), "stage/s007", assetIdBytes(7));
    {
        ResourceHandleBase<ResourceDataEngineResource> stage;
        ASSERT_EQ(stage.Load("stage/s007", kStage, kPriority), 1);
        ASSERT_TRUE(settled(*stage));
        EXPECT_EQ(stage->assetId(), 7);
    }
    // The handle has already ended, but the asset id goes back only when the engine runs a frame.
    EXPECT_TRUE(host.releasedAssetIds().empty());
    // One frame is enough for the single released asset.
    host.runFrames(1);
    EXPECT_EQ(host.releasedAssetIds(), (std::vector<int>{7}));
}

TEST(ResourceManagerThroughHost, EngineTeardownEndsAListWaitingOnAnUnansweredHost) {
    TestHost host;
    EngineGuard engine;
    host.holdRequests(true);
    vesk::ResourceList list;
    ASSERT_EQ(list.Load("packfile/unanswered", 0, kPriority), 1);
    // The host has received the request and leaves it unanswered, so the list would wait on it
    // indefinitely.
    ASSERT_TRUE(host.waitForPendingRequest());

    BackgroundCall teardown([] { BattleCoreEngineDestroy(); });
    // An unanswered request does not occupy the loader the way a held load function does, so
    // teardown has to finish although no answer ever comes.
    ASSERT_TRUE(teardown.finishedWithin(5s));
    // The list can still be queried after the engine is gone, and it reads as failed instead of
    // loading forever.
    EXPECT_EQ(list.GetState(), vesk::ResourceList::kFailed);
}

}  // namespace
