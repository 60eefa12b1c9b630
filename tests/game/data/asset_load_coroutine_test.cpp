/*
 * Drives AssetLoadCoroutine from start to end: it asks a loader for an operation, waits for it and
 * hands it to a callback. Some tests start it on a host behaviour and let ticks advance it; others
 * build it directly and call MoveNext by hand, partly with a loader of their own. The fixture
 * provides one bundle, ui, with the text asset names, and notes each callback in calls and loaded.
 * BundleLoader is then checked on top of the same store, for typed results and for a missing
 * callback.
 */
#include "game/data/asset_load_coroutine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "game/data/asset_bundle_loader.h"
#include "game/data/bundle_loader.h"
#include "game/data/simulated_asset_load_operation.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/text_asset.h"
#include "platform/render/sprite.h"
#include "tests/game/data/bundle_store_fixture.h"

namespace {

using platform::TextAsset;
using Coroutine = AssetLoadCoroutine<TextAsset>;

class Host : public platform::Behaviour {};

class AssetLoadCoroutineTest : public bundle_testing::BundleStoreTest {
protected:
    AssetLoadCoroutineTest() {
        // The store has to exist before InitializeFromShipped, and the manifest has to be there
        // before the first load, which would otherwise be refused.
        WriteStore({Text("ui", {}, {{"names", "Ken"}})});
        InitializeFromShipped();
        host = platform::GameObject::Create("host")->AddComponent<Host>();
    }

    Coroutine::Callback record() {
        return [this](const std::shared_ptr<AssetLoadOperation>& operation) {
            ++calls;
            // A null here can mean no operation or an operation without the asset; calls tells
            // either from a callback that never ran. The plain pointer does not keep the asset
            // alive.
            loaded = operation ? operation->GetAsset<TextAsset>().get() : nullptr;
        };
    }

    platform::Ref<Host> host;
    int calls = 0;
    TextAsset* loaded = nullptr;
};

TEST_F(AssetLoadCoroutineTest, LoadsTheBundleAssetThroughTheHostAndHandsOverTheOperation) {
    const auto coroutine = Coroutine::Start(*host, "ui", "names", record());
    EXPECT_EQ(coroutine->State(), Coroutine::kWaiting);
    EXPECT_TRUE(coroutine->Current().isValid());  // the nested run of the load
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(TickUntil([&] { return calls > 0; }));
    ASSERT_EQ(calls, 1);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->text(), "Ken");
    EXPECT_EQ(coroutine->State(), Coroutine::kFinished);
    // A finished coroutine can be stepped again and simply returns false.
    EXPECT_FALSE(coroutine->MoveNext());
}

TEST_F(AssetLoadCoroutineTest, AnAssetThatIsAlreadyThereStillWaitsOneStep) {
    // Declared first, so it outlives the operation that refers to it.
    TextAsset ready("names", "Ryu");
    std::vector<std::type_index> asked;
    const Coroutine::Loader loader = [&](std::string_view, std::string_view, const std::type_info& type) {
        asked.emplace_back(type);
        return std::make_shared<SimulatedAssetLoadOperation>(platform::Ref<platform::Object>(&ready));
    };
    Coroutine coroutine(nullptr, "ui", "names", record(), loader);
    // Even with the asset at hand the first step only waits, and the second one delivers. Callers
    // can therefore rely on the callback not running during the first step.
    EXPECT_TRUE(coroutine.MoveNext());
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(coroutine.MoveNext());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(loaded, &ready);
    EXPECT_EQ(asked, (std::vector<std::type_index>{typeid(TextAsset)}));
}

TEST_F(AssetLoadCoroutineTest, DisposingWhileItWaitsEndsItWithoutTheCallback) {
    const auto coroutine = Coroutine::Start(*host, "ui", "names", record(), true);
    // Disposed before any tick. The ticks that follow would carry the load on, but its result must
    // no longer reach the callback.
    coroutine->Dispose();
    tick(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(coroutine->State(), Coroutine::kFinished);
}

TEST_F(AssetLoadCoroutineTest, NoOperationGivesTheCallbackNoneAtOnce) {
    const Coroutine::Loader none = [](std::string_view, std::string_view, const std::type_info&) {
        return std::shared_ptr<AssetLoadOperation>();
    };
    Coroutine coroutine(host, "ui", "names", record(), none);
    // With no operation there is nothing to wait for, so the first step calls back with null and
    // ends, unlike the ready asset, which takes two.
    EXPECT_FALSE(coroutine.MoveNext());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(loaded, nullptr);
}

TEST_F(AssetLoadCoroutineTest, AMissingOrHostileAssetFinishesWithNoAsset) {
    for (const char* asset : {"missing", "../../outside"}) {
        calls = 0;
        Coroutine::Start(*host, "ui", asset, record());
        // The result is not checked here because the count below reports a callback that never
        // came. Failed loads must call back too, exactly once.
        TickUntil([&] { return calls > 0; });
        EXPECT_EQ(calls, 1) << asset;
        EXPECT_EQ(loaded, nullptr) << asset;
    }
}

TEST_F(AssetLoadCoroutineTest, TheBundleLoaderHandsOverTheTypedAssetOrNone) {
    const platform::Ref<BundleLoader> loader =
        platform::GameObject::Create("loader")->AddComponent<BundleLoader>();
    struct Row {
        const char* asset;
        bool withSubAssets;
        const char* text;  // null: no asset
    };
    for (const Row row :
         {Row{"names", false, "Ken"}, Row{"names", true, "Ken"}, Row{"missing", false, nullptr}}) {
        int handed = 0;
        platform::Ref<TextAsset> asset;
        loader->LoadAssetAsync<TextAsset>(
            "ui", row.asset,
            [&](const platform::Ref<TextAsset>& loadedAsset) {
                ++handed;
                asset = loadedAsset;
            },
            row.withSubAssets);
        EXPECT_EQ(handed, 0);  // never within the call
        ASSERT_TRUE(TickUntil([&] { return handed > 0; })) << row.asset;
        EXPECT_EQ(handed, 1);
        if (row.text) {
            ASSERT_TRUE(asset) << row.asset;
            EXPECT_EQ(asset->text(), row.text);
        } else {
            EXPECT_FALSE(asset);
        }
    }
    // Another type than the asset's hands over none.
    int handed = 0;
    // The asset exists but is a text, so asking for a sprite yields an empty reference, and the
    // callback still comes.
    loader->LoadAssetAsync<platform::Sprite>("ui", "names",
                                             [&](const platform::Ref<platform::Sprite>& sprite) {
                                                 ++handed;
                                                 EXPECT_FALSE(sprite);
                                             });
    ASSERT_TRUE(TickUntil([&] { return handed > 0; }));
    EXPECT_THROW(loader->LoadAssetAsync<TextAsset>("ui", "names", nullptr), std::invalid_argument);
}

TEST_F(AssetLoadCoroutineTest, ResetIsRefusedAndACallbackIsRequired) {
    Coroutine coroutine(host, "ui", "names", record());
    // A coroutine cannot be rewound; loading again takes a new one.
    EXPECT_THROW(coroutine.Reset(), std::logic_error);
    EXPECT_THROW(Coroutine(host, "ui", "names", nullptr), std::invalid_argument);
}

}  // namespace
