/*
 * Gives the bundle tests a temporary shipped store and a manager in a known state. The constructor
 * resets the static manager and then points it at the store and cache folders, and the destructor
 * resets it again so that nothing reaches the next test. A test writes its bundles first, then
 * loads the manifest that was written with them, and ticks frames until a condition holds.
 */
#pragma once
// A runtime with a bundle store on disk (the shipped bundles) and a fresh manager, for the bundle tests.
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "game/data/asset_bundle_loader.h"
#include "platform/core/asset_catalog.h"
#include "platform/core/bundle_store_writer.h"
#include "platform/core/on_demand_resources.h"
#include "tests/platform/core/runtime_fixture.h"

namespace bundle_testing {

// Joins the JSON by hand without escaping, so names and texts must not hold quotes or backslashes.
// The map puts the assets in name order. The texts {a: A} give one asset,
// {"name":"a","kind":"text","text":"A"}, and an empty map gives an empty list.
inline std::string TextBundle(const std::string& name, const std::map<std::string, std::string>& texts) {
    std::string assets;
    for (const auto& [asset, text] : texts)
        assets += (assets.empty() ? "" : ",") + std::string(R"({"name":")") + asset +
                  R"(","kind":"text","text":")" + text + "\"}";
    return R"({"format":"asset-bundle","name":")" + name + R"(","assets":[)" + assets + "]}";
}

class BundleStoreTest : public platform::testing::RuntimeTest {
protected:
    BundleStoreTest() {
        AssetBundleLoader::Reset();
        platform::OnDemandResources::Reset();
        AssetBundleLoader::SetStreamingAssetsPath(store.path());
        AssetBundleLoader::SetCacheRoot(cacheDir());
        AssetBundleLoader::SetAllowLoopbackHttp(true);
        platform::AssetCatalog::SetRoot(shippedDir());
    }
    ~BundleStoreTest() override {
        AssetBundleLoader::Reset();
        // The catalog's root is static too and would otherwise still name this test's store.
        platform::AssetCatalog::SetRoot({});
    }

    std::filesystem::path shippedDir() const { return store.path() / "bundles"; }
    std::filesystem::path cacheDir() const { return dataDir.path() / "bundles"; }

    // Writes the shipped store: each bundle, and the manifest bundle listing them.
    void WriteStore(const std::vector<platform::BundleStoreWriter::Bundle>& bundles) {
        platform::BundleStoreWriter::Write(shippedDir(), "linux", bundles);
    }
    static platform::BundleStoreWriter::Bundle Text(const std::string& name,
                                                    std::vector<std::string> deps = {},
                                                    const std::map<std::string, std::string>& texts = {
                                                        {"a", "A"}}) {
        return {name, TextBundle(name, texts), std::move(deps)};
    }

    // Points the manager at the shipped store and loads its manifest.
    void InitializeFromShipped() {
        // Has to match the folder name in shippedDir, which lies below the streaming assets path.
        AssetBundleLoader::SetSourceDirectory("bundles");
        const auto op = AssetBundleLoader::Initialize();
        // Ten frames at most, so a manifest that does not load fails the assert instead of hanging
        // the test.
        for (int i = 0; i < 10 && !AssetBundleLoader::get_IsManifestLoaded(); ++i) tick();
        ASSERT_TRUE(AssetBundleLoader::get_IsManifestLoaded());
    }

    // Asks done before each tick, so a condition that already holds costs no frame. The last call
    // makes a condition met by the final tick count as well.
    template <class Done>
    bool TickUntil(Done done, int frames = 200) {
        for (int i = 0; i < frames && !done(); ++i) tick();
        return done();
    }

    // Waits in real time too: the loopback transfers end on their own thread.
    template <class Done>
    bool WaitUntil(Done done) {
        // A frame limit would not do here, because frames can pass faster than the server thread
        // answers. The steady clock is not moved by changes to the system time.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < until) {
            tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    platform::testing::TempDir store;
};

}  // namespace bundle_testing
