#include "game/data/asset_load_coroutine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "game/data/asset_bundle_loader.h"
#include "game/data/simulated_asset_load_operation.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/text_asset.h"
#include "tests/game/data/bundle_store_fixture.h"

namespace {

using platform::TextAsset;
using Coroutine = AssetLoadCoroutine<TextAsset>;

class Host : public platform::Behaviour {};

class AssetLoadCoroutineTest : public bundle_testing::BundleStoreTest {
protected:
    AssetLoadCoroutineTest() {
        WriteStore({Text("ui", {}, {{"names", "Ken"}})});
        InitializeFromShipped();
        host = platform::GameObject::Create("host")->AddComponent<Host>();
    }

    Coroutine::Callback record() {
        return [this](const std::shared_ptr<AssetLoadOperation>& operation) {
            ++calls;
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
    EXPECT_FALSE(coroutine->MoveNext());
}

TEST_F(AssetLoadCoroutineTest, AnAssetThatIsAlreadyThereStillWaitsOneStep) {
    TextAsset ready("names", "Ryu");
    std::vector<std::type_index> asked;
    const Coroutine::Loader loader = [&](std::string_view, std::string_view, const std::type_info& type) {
        asked.emplace_back(type);
        return std::make_shared<SimulatedAssetLoadOperation>(platform::Ref<platform::Object>(&ready));
    };
    Coroutine coroutine(nullptr, "ui", "names", record(), loader);
    EXPECT_TRUE(coroutine.MoveNext());
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(coroutine.MoveNext());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(loaded, &ready);
    EXPECT_EQ(asked, (std::vector<std::type_index>{typeid(TextAsset)}));
}

TEST_F(AssetLoadCoroutineTest, DisposingWhileItWaitsEndsItWithoutTheCallback) {
    const auto coroutine = Coroutine::Start(*host, "ui", "names", record(), true);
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
    EXPECT_FALSE(coroutine.MoveNext());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(loaded, nullptr);
}

TEST_F(AssetLoadCoroutineTest, AMissingOrHostileAssetFinishesWithNoAsset) {
    for (const char* asset : {"missing", "../../outside"}) {
        calls = 0;
        Coroutine::Start(*host, "ui", asset, record());
        TickUntil([&] { return calls > 0; });
        EXPECT_EQ(calls, 1) << asset;
        EXPECT_EQ(loaded, nullptr) << asset;
    }
}

TEST_F(AssetLoadCoroutineTest, ResetIsRefusedAndACallbackIsRequired) {
    Coroutine coroutine(host, "ui", "names", record());
    EXPECT_THROW(coroutine.Reset(), std::logic_error);
    EXPECT_THROW(Coroutine(host, "ui", "names", nullptr), std::invalid_argument);
}

}  // namespace
