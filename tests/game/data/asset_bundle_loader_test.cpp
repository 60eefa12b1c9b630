// The asset-bundle manager and its operations over a bundle store on disk and a loopback server.
#include "game/data/asset_bundle_loader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "game/data/asset_bundle_loader_pump.h"
#include "game/data/bundle_fetch_operation.h"
#include "game/data/on_demand_bundle_fetch.h"
#include "game/data/web_bundle_fetch.h"
#include "loopback_http_server.h"
#include "platform/core/atomic_file.h"
#include "platform/core/game_object.h"
#include "platform/core/sha256.h"
#include "platform/core/text_asset.h"
#include "tests/game/data/bundle_store_fixture.h"
#include "tests/platform/core/log_capture.h"

namespace {

using bundle_testing::BundleStoreTest;
using platform::TextAsset;

// Tests write bundles to a store on disk and load them either straight from its files, after
// InitializeFromShipped, or over HTTP through Serve. The manager is used through static calls, so
// the base address, the active variants and the loaded bundles carry over from one call to the
// next within a test. Operations advance as the runtime ticks, so a result is read only after
// ticking.
class AssetBundleLoaderTest : public BundleStoreTest {
protected:
    // Serves the files of the shipped store; `tamper` replaces a bundle's bytes on the wire.
    testing_http::Response Serve(const testing_http::Request& request) {
        // Drops the leading slash: the target /fighters/002 becomes fighters/002, a path below the
        // shipped store.
        const std::string name = request.target.substr(1);
        // The substitute arrives with status 200 and is itself a bundle in JSON, so the transfer
        // succeeds and the content check has to catch it.
        if (name == tamper)
            return {200, "{\"format\":\"asset-bundle\",\"name\":\"x\",\"assets\":[]}", {}, {}};
        std::string error;
        const auto bytes = platform::ReadWholeFile(shippedDir() / name, &error);
        if (!bytes) return {404, "", {}, {}};
        return {200, *bytes, {}, {}};
    }

    // Compared on each request, so a test can fetch the manifest untouched and set this afterwards
    // to spoil one bundle.
    std::string tamper;
};

TEST_F(AssetBundleLoaderTest, LoadsAnAssetOfABundleAfterItsManifest) {
    // Text takes the bundle's name, its dependencies and its assets: here no dependencies and one
    // asset, title, holding Hello.
    WriteStore({Text("ui", {}, {{"title", "Hello"}})});
    InitializeFromShipped();
    const auto op = AssetBundleLoader::LoadAssetAsync("ui", "title", typeid(TextAsset));
    ASSERT_TRUE(TickUntil([&] { return op->IsDone(); }));
    ASSERT_TRUE(op->GetAsset<TextAsset>());
    EXPECT_EQ(op->GetAsset<TextAsset>()->text(), "Hello");
    EXPECT_FALSE(op->GetAsset<platform::BundleManifest>()) << "another type gives null";
}

TEST_F(AssetBundleLoaderTest, LoadsBeforeTheManifestAreRefused) {
    platform::testing::LogCapture log;
    // Nothing has been initialised, so there is no manifest. The call logs one error and queues
    // nothing; it does not wait for a manifest to arrive.
    AssetBundleLoader::LoadBundle("ui");
    EXPECT_EQ(AssetBundleLoader::OperationsInProgress(), 0u);
    EXPECT_EQ(log.count(platform::LogType::Error), 1u);
}

// active runs from the most to the least preferred variant, and warns marks the case where no
// active variant fits and another one is used instead.
struct VariantCase {
    std::vector<std::string> active;
    const char* requested;
    const char* resolved;
    bool warns;
};

class VariantTest : public AssetBundleLoaderTest, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(VariantTest, RemapsToTheMostPreferredActiveVariant) {
    // base.B is listed before base.A, yet A wins when both are active: the order of the active
    // list decides, not the order of the store.
    WriteStore({Text("base.B"), Text("base.A"), Text("other")});
    InitializeFromShipped();
    AssetBundleLoader::set_ActiveVariants(GetParam().active);
    // Capturing starts after the setup, so only warnings from RemapVariant are counted.
    platform::testing::LogCapture log;
    EXPECT_EQ(AssetBundleLoader::RemapVariant(GetParam().requested), GetParam().resolved);
    EXPECT_EQ(log.count(platform::LogType::Warning), GetParam().warns ? 1u : 0u);
}

// A variant named in the request does not bind the result: with A and B active, base.B turns into
// base.A, and with only B active, base.A turns into base.B. A bundle without variants, such as
// other, passes through unchanged and without a warning.
INSTANTIATE_TEST_SUITE_P(Cases, VariantTest,
                         ::testing::Values(VariantCase{{"A", "B"}, "base", "base.A", false},
                                           VariantCase{{"A", "B"}, "base.A", "base.A", false},
                                           VariantCase{{"A", "B"}, "base.B", "base.A", false},
                                           VariantCase{{"B"}, "base.A", "base.B", false},
                                           VariantCase{{}, "base", "base.B", true},
                                           VariantCase{{"A"}, "other", "other", false}));

TEST_F(AssetBundleLoaderTest, AnOnDemandBaseUrlAsksTheStoreWithTagsAndHoldsTheRequestUntilUnload) {
    WriteStore({Text("fighters/002")});
    InitializeFromShipped();
    AssetBundleLoader::set_BaseDownloadingUrl("ODR://store");
    EXPECT_EQ(AssetBundleLoader::RemapVariant("fighters/002.hd"), "fighters/002")
        << "the store picks variants";
    const auto op = AssetBundleLoader::LoadBundleAsync("fighters/002");
    ASSERT_TRUE(TickUntil([&] { return op->IsDone(); }));
    EXPECT_TRUE(op->Loaded());
    // The tag is the bundle name with its slash replaced, so fighters/002 is requested as
    // fighters>002.
    EXPECT_EQ(platform::OnDemandResources::requestedTags(), (std::vector<std::string>{"fighters>002"}));
    // The request stays held after the load is done, because the system may purge on-demand
    // resources once nobody holds them. Unloading the bundle lets go of it.
    EXPECT_EQ(platform::OnDemandResources::heldRequests(), 1);
    AssetBundleLoader::UnloadBundle("fighters/002");
    EXPECT_EQ(platform::OnDemandResources::heldRequests(), 0);
}

TEST_F(AssetBundleLoaderTest, ABundleAskedForTwiceWhileDownloadingCountsOnceAndUnloadsOnce) {
    WriteStore({Text("ui")});
    InitializeFromShipped();
    AssetBundleLoader::LoadBundle("ui");
    // The download for the first call is still running, so this one joins it without adding a
    // reference. The count stays at one and a single unload is enough.
    AssetBundleLoader::LoadBundle("ui");
    ASSERT_TRUE(TickUntil([] { return AssetBundleLoader::IsBundleLoaded("ui"); }));
    AssetBundleLoader::UnloadBundle("ui");
    EXPECT_FALSE(AssetBundleLoader::IsBundleLoaded("ui"));
}

TEST_F(AssetBundleLoaderTest, ABundleIsLoadedOnlyWithItsDependenciesAndUnloadsThemWithIt) {
    // The stage needs shared, and shared needs base. base holds one reference from its own load
    // and gains another with the stage. Unloading the stage takes that one back, so base stays
    // with one, while shared has none left and goes.
    WriteStore({Text("stage", {"shared"}), Text("shared", {"base"}), Text("base")});
    InitializeFromShipped();
    AssetBundleLoader::LoadBundle("base");  // already there when the stage comes: one more reference
    ASSERT_TRUE(TickUntil([] { return AssetBundleLoader::IsBundleLoaded("base"); }));
    const auto op = AssetBundleLoader::LoadBundleAsync("stage");
    std::string error;
    bool sawStageWithoutShared = false;
    while (!op->IsDone()) {
        tick();
        // Looked at on every tick, because a wrong state could last for one frame only. The
        // stage's own data may arrive before shared does; what must not happen is that
        // GetLoadedBundle already hands the stage out.
        if (AssetBundleLoader::IsBundleLoaded("stage") && !AssetBundleLoader::IsBundleLoaded("shared") &&
            AssetBundleLoader::GetLoadedBundle("stage", error))
            sawStageWithoutShared = true;
    }
    EXPECT_FALSE(sawStageWithoutShared);
    EXPECT_TRUE(op->Loaded());
    AssetBundleLoader::UnloadBundle("stage");
    EXPECT_FALSE(AssetBundleLoader::IsBundleLoaded("stage"));
    EXPECT_FALSE(AssetBundleLoader::IsBundleLoaded("shared"));
    EXPECT_TRUE(AssetBundleLoader::IsBundleLoaded("base")) << "its own reference keeps it";
}

TEST_F(AssetBundleLoaderTest, ASecondInitializeReusesThePumpAndTheLoadedManifestBundle) {
    WriteStore({Text("ui")});
    InitializeFromShipped();
    // No download from here can succeed, so the second Initialize can finish with a manifest only
    // if it does not fetch one.
    AssetBundleLoader::set_BaseDownloadingUrl("file:///nowhere/");
    const auto second = AssetBundleLoader::Initialize();
    ASSERT_TRUE(TickUntil([&] { return second->IsDone(); }));
    EXPECT_TRUE(second->GetAsset<platform::BundleManifest>()) << "read again from the bundle in memory";
    int pumps = 0;
    for (const auto& object : platform::Object::FindObjectsOfType<AssetBundleLoaderPump>()) {
        (void)object;
        ++pumps;
    }
    EXPECT_EQ(pumps, 1);
}

TEST_F(AssetBundleLoaderTest, LoadsOfAFailedBundleReportTheErrorAndLeaveThePump) {
    WriteStore({Text("ui"), Text("lost")});
    InitializeFromShipped();
    // Removed after the manifest was read, so the bundle is still listed and it is the fetch that
    // fails.
    std::filesystem::remove(shippedDir() / "lost");
    platform::testing::LogCapture log;
    const auto asset = AssetBundleLoader::LoadAssetAsync("lost", "a", typeid(TextAsset));
    const auto bundle = AssetBundleLoader::LoadBundleAsync("lost");
    tick(5);
    // A failed load has to leave the queue and report itself done, or callers waiting on IsDone
    // would never continue.
    EXPECT_EQ(AssetBundleLoader::OperationsInProgress(), 0u);
    EXPECT_TRUE(asset->IsDone());
    EXPECT_TRUE(bundle->IsDone());
    EXPECT_FALSE(bundle->Loaded());
    EXPECT_NE(bundle->Error().find("lost"), std::string::npos) << bundle->Error();
    // Asked again once the file is back, it downloads afresh.
    WriteStore({Text("ui"), Text("lost")});
    // The store was rewritten with the same contents, so the digest in the manifest loaded earlier
    // still fits. The earlier failure must not be remembered for this name.
    const auto again = AssetBundleLoader::LoadBundleAsync("lost");
    ASSERT_TRUE(TickUntil([&] { return again->IsDone(); }));
    EXPECT_TRUE(again->Loaded()) << again->Error();
}

TEST_F(AssetBundleLoaderTest, WebFetchesKeepAFailedRequestAndReleaseASuccessfulOne) {
    WriteStore({Text("ui")});
    // The expected digest is computed from the bundle's text, so it has to match the file from
    // WriteStore byte for byte. The test keeps its own pointer in order to ask released() after
    // the fetch has ended.
    const auto good = std::make_shared<platform::net::BundleDownload>(
        "ui", "file://" + (shippedDir() / "ui").string(),
        platform::Sha256::HexOf(bundle_testing::TextBundle("ui", {{"a", "A"}})), std::nullopt);
    const auto bad =
        std::make_shared<platform::net::BundleDownload>("x", "file:///no/such/file", "", std::nullopt);
    WebBundleFetch okFetch("ui", good);
    WebBundleFetch badFetch("x", bad);
    tick();
    // Update returns false once a fetch has ended, whether it worked or not; Error tells the two
    // apart.
    EXPECT_FALSE(okFetch.Update());
    EXPECT_FALSE(badFetch.Update());
    EXPECT_TRUE(okFetch.Error().empty()) << okFetch.Error();
    EXPECT_TRUE(good->released());
    EXPECT_FALSE(badFetch.Error().empty());
    EXPECT_FALSE(bad->released());
    // A null download is refused on construction, so Update has no null case to handle.
    EXPECT_THROW(WebBundleFetch("y", nullptr), std::invalid_argument);
}

TEST_F(AssetBundleLoaderTest, BundlesFromTheServerAreCheckedAndCachedUnderTheCacheRoot) {
    WriteStore({Text("ui"), Text("fighters/002")});
    testing_http::LoopbackHttpServer server([this](const auto& r) { return Serve(r); });
    AssetBundleLoader::SetSourceUrl(server.url("/"));
    AssetBundleLoader::Initialize();
    ASSERT_TRUE(WaitUntil([] { return AssetBundleLoader::get_IsManifestLoaded(); }));
    // Set only now, so that the manifest arrives intact and its digest exposes the altered bytes
    // of ui.
    tamper = "ui";
    const auto bad = AssetBundleLoader::LoadBundleAsync("ui");
    const auto good = AssetBundleLoader::LoadBundleAsync("fighters/002");
    ASSERT_TRUE(WaitUntil([&] { return bad->IsDone() && good->IsDone(); }));
    EXPECT_FALSE(bad->Loaded());
    EXPECT_NE(bad->Error().find("SHA-256"), std::string::npos) << bad->Error();
    EXPECT_TRUE(good->Loaded()) << good->Error();
    std::vector<std::string> cached;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(cacheDir()))
        if (entry.is_regular_file())
            cached.push_back(entry.path().lexically_relative(cacheDir()).generic_string());
    // The one file belongs to fighters/002: neither the refused ui nor the manifest bundle leaves
    // anything under the cache root. Only the start of the name is compared, as a suffix follows
    // the dot.
    ASSERT_EQ(cached.size(), 1u);
    EXPECT_TRUE(cached[0].starts_with("fighters/002.")) << cached[0];
}

TEST_F(AssetBundleLoaderTest, ManifestsOnlyComeFromTheConfiguredHostOrAPinnedDigest) {
    WriteStore({Text("ui")});
    testing_http::LoopbackHttpServer server([this](const auto& r) { return Serve(r); });
    AssetBundleLoader::SetSourceUrl(server.url("/"));
    // A foreign host (here: the same server by another name) is refused.
    const int id = AssetBundleLoader::add_BaseUrlOverride(
        [&](const std::string&) { return std::optional<std::string>("https://mirror.example/"); });
    auto op = AssetBundleLoader::Initialize();
    ASSERT_TRUE(WaitUntil([&] { return op->IsDone(); }));
    EXPECT_FALSE(AssetBundleLoader::get_IsManifestLoaded());
    EXPECT_NE(op->Error().find("configured host"), std::string::npos) << op->Error();
    // Has to go before the next attempt, or the foreign host would be refused again and the check
    // on plain HTTP would prove nothing.
    AssetBundleLoader::remove_BaseUrlOverride(id);
    // Plain HTTP is refused unless loopback is allowed.
    AssetBundleLoader::SetAllowLoopbackHttp(false);
    op = AssetBundleLoader::Initialize();
    ASSERT_TRUE(WaitUntil([&] { return op->IsDone(); }));
    EXPECT_FALSE(AssetBundleLoader::get_IsManifestLoaded());
    // A pinned digest that the manifest bundle does not have.
    AssetBundleLoader::SetAllowLoopbackHttp(true);
    // Sixty-four digits is the length of a SHA-256 digest in hex, so the refusal comes from the
    // comparison and not from a malformed pin.
    AssetBundleLoader::SetPinnedManifestDigest(std::string(64, '0'));
    op = AssetBundleLoader::Initialize();
    ASSERT_TRUE(WaitUntil([&] { return op->IsDone(); }));
    EXPECT_FALSE(AssetBundleLoader::get_IsManifestLoaded());
    EXPECT_NE(op->Error().find("SHA-256"), std::string::npos) << op->Error();
    std::string error;
    // The manifest bundle is the file named linux in the store. The pin covers its exact bytes, so
    // a changed store needs a new pin.
    AssetBundleLoader::SetPinnedManifestDigest(
        platform::Sha256::HexOf(*platform::ReadWholeFile(shippedDir() / "linux", &error)));
    op = AssetBundleLoader::Initialize();
    ASSERT_TRUE(WaitUntil([&] { return op->IsDone(); }));
    EXPECT_TRUE(AssetBundleLoader::get_IsManifestLoaded()) << op->Error();
}

TEST_F(AssetBundleLoaderTest, NamesThatClimbOutAreDownloadErrorsAndWriteNothing) {
    WriteStore({Text("ui")});
    InitializeFromShipped();
    // Parent steps, an absolute path, a backslash and a colon are each refused, since a bundle
    // name ends up in file paths and addresses. The refusal shows up as an ordinary failed
    // operation, not as an exception.
    for (const char* name : {"../../escape", "/etc/passwd", "a\\b", "http:x"}) {
        const auto op = AssetBundleLoader::LoadBundleAsync(name);
        tick(3);
        EXPECT_TRUE(op->IsDone()) << name;
        EXPECT_FALSE(op->Loaded()) << name;
        EXPECT_NE(op->Error().find("refused"), std::string::npos) << op->Error();
    }
    EXPECT_FALSE(std::filesystem::exists(dataDir.path() / "escape"));
    EXPECT_FALSE(std::filesystem::exists(store.path() / "escape"));
}

TEST_F(AssetBundleLoaderTest, TheDevelopmentServerCountsInDebugBuildsOnly) {
    platform::RuntimeOptions chosen = options();
    chosen.resourceRoot = dataDir.path() / "resources";
    restart(chosen);
    // Created after the restart, because the path is asked of the new runtime.
    std::filesystem::create_directories(runtime->resourceRoot());
    // The blanks and the line break around the address are trimmed and a closing slash is added,
    // so it ends in b/ below.
    platform::WriteFileAtomically(runtime->resourceRoot() / "AssetBundleServerURL.txt",
                                  " http://127.0.0.1:9/b \n", nullptr);
    // A known value makes it visible that the call changes nothing while the debug flag is off.
    AssetBundleLoader::set_BaseDownloadingUrl("keep/");
    AssetBundleLoader::SetDebugBuild(false);
    AssetBundleLoader::SetDevelopmentServer();
    EXPECT_EQ(AssetBundleLoader::get_BaseDownloadingUrl(), "keep/");
    AssetBundleLoader::SetDebugBuild(true);
    AssetBundleLoader::SetDevelopmentServer();
    EXPECT_EQ(AssetBundleLoader::get_BaseDownloadingUrl(), "http://127.0.0.1:9/b/");
}

TEST_F(AssetBundleLoaderTest, SourceDirectoryIsALocalFileUrlUnderTheStreamingAssets) {
    AssetBundleLoader::SetSourceDirectory("bundles");
    const std::string url = AssetBundleLoader::get_BaseDownloadingUrl();
    // Three slashes mean a file address without a host, followed by an absolute path. The closing
    // slash lets a bundle name be appended directly.
    EXPECT_TRUE(url.starts_with("file:///")) << url;
    EXPECT_TRUE(url.ends_with("/bundles/")) << url;
}

}  // namespace
