// The bundle loader's batches and two-stage start, and the asset-bundle service's chain.
#include "game/data/bundle_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "game/data/asset_bundle_service.h"
#include "game/framework/service_locator.h"
#include "loopback_http_server.h"
#include "platform/core/atomic_file.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "tests/game/data/bundle_store_fixture.h"
#include "tests/platform/core/log_capture.h"

namespace {

using bundle_testing::BundleStoreTest;

// Runs the loader against the shipped store of the base fixture and records its progress
// callbacks. The service locator is global, so it is cleared on both sides of a test to keep
// services from leaking into the next one.
class BundleLoaderTest : public BundleStoreTest {
protected:
    BundleLoaderTest() { ServiceLocator::Clear(); }
    ~BundleLoaderTest() override { ServiceLocator::Clear(); }

    // Writes bundles b0 to b9 and keeps their names in that order, so the tests know which names
    // start first.
    void WriteTen() {
        std::vector<platform::BundleStoreWriter::Bundle> bundles;
        for (int i = 0; i < 10; ++i) bundles.push_back(Text("b" + std::to_string(i)));
        WriteStore(bundles);
        names.clear();
        for (const auto& b : bundles) names.push_back(b.name);
    }
    // Ticks until the ready callback has run. A failed ASSERT_TRUE leaves only this helper, not
    // the test that called it.
    void StartLoader() {
        loader = platform::GameObject::Create("loader")->AddComponent<BundleLoader>();
        bool ready = false;
        loader->Initialize([&] { ready = true; }, [] {}, [](const std::string&) {}, Started(), Loaded());
        ASSERT_TRUE(TickUntil([&] { return ready; }));
    }
    BundleLoader::ProgressCallback Started() {
        return [this](const std::string& name, int queued, int total) {
            started.push_back({name, queued, total});
            // Bundles in flight are the starts minus the successes: with five started and one
            // loaded, four are running. Only the peak is kept.
            maxRunning = std::max(maxRunning, static_cast<int>(started.size()) - loadedCount - failedGuess);
        };
    }
    BundleLoader::ProgressCallback Loaded() {
        return [this](const std::string&, int, int) {
            ++loadedCount;
            lastLoadedFrame = platform::Time::frameCount();
        };
    }

    // One call of the started callback. queued leaves out the name just started, total is the size
    // of the whole batch.
    struct Start {
        std::string name;
        int queued;
        int total;
    };
    platform::Ref<BundleLoader> loader;
    std::vector<std::string> names;
    std::vector<Start> started;
    int loadedCount = 0;
    int failedGuess = 0;
    int maxRunning = 0;
    // Stays -1 until a first bundle has loaded.
    int lastLoadedFrame = -1;
};

TEST_F(BundleLoaderTest, TenNamesRunAtMostFourAtOnceAndReportProgress) {
    WriteTen();
    StartLoader();
    // -1 stands for not done yet, so any real frame number, zero included, ends the wait.
    int doneFrame = -1;
    loader->LoadBundles(
        names, [&] { doneFrame = platform::Time::frameCount(); }, [](const std::string&) {});
    ASSERT_TRUE(TickUntil([&] { return doneFrame >= 0; }));
    ASSERT_EQ(started.size(), 10u);
    EXPECT_EQ(started[0].name, "b0");
    EXPECT_EQ(started[0].queued, 9);
    EXPECT_EQ(started[0].total, 10);
    // Equality checks both sides of the limit: it is never passed, and the loader does fill all
    // four places.
    EXPECT_EQ(maxRunning, 4);
    EXPECT_EQ(loadedCount, 10);
    EXPECT_EQ(doneFrame, lastLoadedFrame + 1) << "done at the first check after the last success";
    EXPECT_FALSE(loader->get_IsLoading());
}

TEST_F(BundleLoaderTest, AFailureEndsTheRunAtTheNextCheckAndQueuedNamesAreNeverAsked) {
    WriteTen();
    StartLoader();
    // The file goes after the manifest was loaded, so b2 is still a known bundle and fails only
    // when it is read. As the third name it is among the first four started.
    std::filesystem::remove(shippedDir() / "b2");
    std::string error;
    int doneCalls = 0;
    loader->LoadBundles(
        names, [&] { ++doneCalls; }, [&](const std::string& text) { error = text; });
    ASSERT_TRUE(TickUntil([&] { return !error.empty(); }));
    EXPECT_NE(error.find("b2"), std::string::npos) << error;
    EXPECT_EQ(doneCalls, 0);
    // Ten more frames give the queued names a chance to start. The count staying at four shows
    // that the failure stopped the queue.
    tick(10);
    EXPECT_EQ(started.size(), 4u) << "the names still queued are never started";
    EXPECT_FALSE(AssetBundleLoader::IsBundleLoaded("b9"));
}

TEST_F(BundleLoaderTest, AnEmptyListOrASecondCallIsAnErrorThatLeavesTheRunAlone) {
    WriteTen();
    StartLoader();
    std::vector<std::string> errors;
    const auto onError = [&](const std::string& text) { errors.push_back(text); };
    loader->LoadBundles(
        {}, [] {}, onError);
    // The empty list is reported during the call itself, with no tick in between.
    ASSERT_EQ(errors, (std::vector<std::string>{BundleLoader::kEmptyListError}));
    bool done = false;
    loader->LoadBundles(
        names, [&] { done = true; }, onError);
    // No tick has passed since the call above, so its batch is still running and this one is
    // turned away.
    loader->LoadBundles(
        names, [] {}, onError);
    EXPECT_EQ(errors.back(), BundleLoader::kBusyError);
    ASSERT_TRUE(TickUntil([&] { return done; }));
    // One error is for the empty list and one for the busy call. The batch that was running adds
    // none.
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(BundleLoaderTest, UnsetProgressCallbacksAreSkipped) {
    WriteTen();
    loader = platform::GameObject::Create("loader")->AddComponent<BundleLoader>();
    bool ready = false;
    // Both progress callbacks are null here. The batch must still reach its done callback without
    // trying to call them.
    loader->Initialize([&] { ready = true; }, [] {}, [](const std::string&) {}, nullptr, nullptr);
    ASSERT_TRUE(TickUntil([&] { return ready; }));
    bool done = false;
    loader->LoadBundles(
        names, [&] { done = true; }, [](const std::string&) {});
    EXPECT_TRUE(TickUntil([&] { return done; }));
}

TEST_F(BundleLoaderTest, LoadSceneCallsBackWhetherTheSceneLoadedOrNot) {
    // One scene asset whose document holds a single object, Floor, which the test looks for to see
    // that the scene is really there.
    WriteStore({{"stages",
                 R"({"format":"asset-bundle","name":"stages","assets":[{"name":"Stage01","kind":"scene",
                     "document":{"kind":"scene","objects":[{"id":1,"name":"Floor"}]}}]})",
                 {}}});
    StartLoader();
    int calls = 0;
    // The callback carries no result and tells only that the attempt has ended, so success has to
    // be seen from the scene's objects.
    BundleLoader::LoadScene(*loader, "stages", "Stage01", true, [&] { ++calls; });
    ASSERT_TRUE(TickUntil([&] { return calls == 1; }));
    tick();
    EXPECT_TRUE(platform::GameObject::Find("Floor"));
    // The bundle is known but has no such scene. The count still goes up, so a caller waiting on
    // the callback is not left hanging.
    BundleLoader::LoadScene(*loader, "stages", "Nowhere", true, [&] { ++calls; });
    EXPECT_TRUE(TickUntil([&] { return calls == 2; }));
}

TEST_F(BundleLoaderTest, TheSampleStoreDownloadsWholeAndItsStageLoadsWithTheActiveVariant) {
    // Replaces the temporary store with the sample data. This and the variant have to be set
    // before StartLoader, which loads the manifest.
    AssetBundleLoader::SetStreamingAssetsPath(BATTLE_DATA_DIR);
    AssetBundleLoader::set_ActiveVariants({"hd"});
    StartLoader();
    bool done = false;
    loader->LoadBundles(
        BundleLoader::GetAllBundleNames(), [&] { done = true; }, [](const std::string&) {});
    ASSERT_TRUE(TickUntil([&] { return done; }));
    int calls = 0;
    BundleLoader::LoadScene(*loader, "stages", "Stage01", true, [&] { ++calls; });
    ASSERT_TRUE(TickUntil([&] { return calls == 1; }));
    tick();
    EXPECT_TRUE(platform::GameObject::Find("StageRoot"));
    EXPECT_TRUE(AssetBundleLoader::IsBundleLoaded("base.hd"));
}

// Adds a second store behind a loopback server, so the shipped bundles and the server's can
// differ.
class AssetBundleServiceTest : public BundleLoaderTest {
protected:
    // The target without its leading slash is a path below the remote folder, so /linux reads the
    // file linux. A file that cannot be read becomes a 404.
    testing_http::Response Serve(const testing_http::Request& request) {
        std::string error;
        const auto bytes = platform::ReadWholeFile(remote.path() / request.target.substr(1), &error);
        return bytes ? testing_http::Response{200, *bytes, {}, {}} : testing_http::Response{404, "", {}, {}};
    }
    // The callbacks write to the fixture's counters, so the results of several runs add up until a
    // test resets them.
    void Run(platform::GameObject& host, const std::string& url) {
        AssetBundleService::Initialize(
            host, url, [this] { ++ready; }, [this](const std::string& e) { errors.push_back(e); }, Started(),
            Loaded());
    }

    platform::testing::TempDir remote;
    int ready = 0;
    std::vector<std::string> errors;
};

TEST_F(AssetBundleServiceTest, AFreshStartRunsBothStagesAndALaterRunTakesTheDownloadedPath) {
    WriteStore({Text("shipped")});
    // The server's store has one bundle more than the shipped one. Finding fresh loaded later
    // therefore proves that the server's manifest was used.
    platform::BundleStoreWriter::Write(remote.path(), "linux", {Text("shipped"), Text("fresh")});
    testing_http::LoopbackHttpServer server([this](const auto& r) { return Serve(r); });
    auto host = platform::GameObject::Create("services");
    Run(*host, server.url("/"));
    // An error also ends the wait, so a failed run shows its text at once instead of using up the
    // time limit.
    ASSERT_TRUE(WaitUntil([&] { return ready == 1 || !errors.empty(); }));
    ASSERT_TRUE(errors.empty()) << errors[0];
    EXPECT_TRUE(AssetBundleLoader::IsBundleLoaded("shipped"));
    EXPECT_TRUE(BundleLoader::get_Instance().get_WasDownloaded());
    EXPECT_TRUE(server.requests().empty()) << "the first run keeps the shipped manifest in memory";

    // A second Initialize logs an error and calls nothing.
    platform::testing::LogCapture log;
    Run(*host, server.url("/"));
    tick(5);
    EXPECT_EQ(ready, 1);
    EXPECT_GE(log.count(platform::LogType::Error), 1u);

    // The next process: the local stage hands over at once, the server's manifest and bundles follow.
    restart();
    // Static state outlives the restart, so it is reset by hand. The settings made by the
    // fixture's constructor are then repeated with the same store and cache folders, so the second
    // run can find what the first one left on disk.
    AssetBundleLoader::Reset();
    ServiceLocator::Clear();
    AssetBundleLoader::SetStreamingAssetsPath(store.path());
    AssetBundleLoader::SetCacheRoot(cacheDir());
    AssetBundleLoader::SetAllowLoopbackHttp(true);
    // Without this the wait below would end at once on the count from the first run.
    ready = 0;
    started.clear();
    auto next = platform::GameObject::Create("services");
    Run(*next, server.url("/"));
    ASSERT_TRUE(WaitUntil([&] { return ready == 1 || !errors.empty(); }));
    ASSERT_TRUE(errors.empty()) << errors[0];
    EXPECT_TRUE(AssetBundleLoader::IsBundleLoaded("fresh"));
    const auto requests = server.requests();
    ASSERT_FALSE(requests.empty());
    // The manifest bundle, named after the platform both stores were written for, is asked for
    // before any other bundle.
    EXPECT_EQ(requests[0].target, "/linux");
}

}  // namespace
