/*
 * Checks when two kinds of load operation hand out their asset: the bundle one only after its
 * attached request has completed, the simulated one at once. Both getters take the wanted type and
 * give null for an asset of another type. A behaviour's coroutine awaits the bundle operation, so
 * the test also sees that the wait ends after completion and not before.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/data/bundle_asset_load_operation.h"
#include "game/data/simulated_asset_load_operation.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/text_asset.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::TextAsset;

class Waiter : public platform::Behaviour {
public:
    platform::Routine WaitFor(AssetLoadOperation& operation) {
        // The getter is read only after the wait, so loaded stays null for as long as the
        // operation is open.
        co_await operation;
        loaded = operation.GetAsset<TextAsset>().get();
    }
    TextAsset* loaded = nullptr;
};

using AssetLoadOperationTest = platform::testing::RuntimeTest;

TEST_F(AssetLoadOperationTest, TheBundleGetterIsNullUntilTheRequestIsDone) {
    TextAsset text("names", "Ken");
    BundleAssetLoadOperation operation;
    EXPECT_EQ(operation.GetAsset<TextAsset>(), nullptr);

    const auto request = std::make_shared<AssetBundleRequest>();
    request->asset = platform::Ref<platform::Object>(&text);
    operation.SetRequest(request);
    EXPECT_EQ(operation.GetAsset<TextAsset>(), nullptr);  // the request exists but is not done

    const platform::Ref<Waiter> waiter = platform::GameObject::Create("waiter")->AddComponent<Waiter>();
    waiter->StartCoroutine(waiter->WaitFor(operation));
    tick(3);
    EXPECT_EQ(waiter->loaded, nullptr);
    // The check comes one tick after completion, which gives the coroutine a frame to resume.
    request->operation.complete();
    tick();
    EXPECT_EQ(waiter->loaded, &text);
    EXPECT_EQ(operation.GetAsset<platform::GameObject>(), nullptr);  // not of the type asked
}

TEST_F(AssetLoadOperationTest, TheSimulatedGetterAnswersItsAssetWhenOfTheType) {
    TextAsset text("names", "Ken");
    SimulatedAssetLoadOperation operation{platform::Ref<platform::Object>(&text)};
    // False means there is nothing to wait for, so the getter is read without a tick.
    EXPECT_FALSE(operation.MoveNext());
    EXPECT_EQ(operation.GetAsset<TextAsset>(), &text);
    EXPECT_EQ(operation.GetAsset<platform::GameObject>(), nullptr);
}

}  // namespace
