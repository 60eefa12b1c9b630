// Fighter portraits loaded from the portrait bundle.
#include <gtest/gtest.h>

#include <string>

#include "game/backend/api_service.h"
#include "game/data/bundle_loader.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/service_locator.h"
#include "platform/core/game_object.h"
#include "tests/game/data/bundle_store_fixture.h"

namespace {

// Portrait dictionary, service locator and master data store are static and outlive a test, so
// they are cleared on both sides of each one. Without that, a sprite loaded by one test could
// satisfy the next test's checks.
class PortraitBundleTest : public bundle_testing::BundleStoreTest {
protected:
    PortraitBundleTest() {
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
        OwnedUnitModel::ResetPortraits();
        RarityRow rarity;
        rarity.rarity = 1;
        MasterDataStore::Instance().Rarities.Set(1, std::make_shared<RarityDefinition>(rarity));
        FighterRow fighter;
        fighter.id = 7;
        fighter.rarity = 1;
        fighter.key = "striker";
        fighter.fighterClass = "Striker";
        fighter.portraitName = "striker_face";
        MasterDataStore::Instance().Fighters.Set(7, std::make_shared<FighterDefinition>(fighter));
        // One bundle holds three sheets. "faces" carries the sprite that fighter 7 names as its
        // portrait, and the other two take their names from the ApiService constants, so the
        // preload test asks for sheets that exist.
        WriteStore(
            {{OwnedUnitModel::kPortraitBundle,
              std::string(
                  R"({"format":"asset-bundle","name":"portraits","assets":[{"name":"faces","kind":"sheet",
                         "sprites":[{"name":"striker_face"},{"name":"shooter_face"}]},{"name":")") +
                  ApiService::kFirstPortraitGroup +
                  R"(","kind":"sheet","sprites":[{"name":"main_face"}]},{"name":")" +
                  ApiService::kSecondPortraitGroup +
                  R"(","kind":"sheet","sprites":[{"name":"extra_face"}]}]})",
              {}}});
        platform::Sprite::RegisterAssetKinds();
        InitializeFromShipped();
        ServiceLocator::Register(platform::GameObject::Create("loader")->AddComponent<BundleLoader>());
    }
    ~PortraitBundleTest() override {
        OwnedUnitModel::ResetPortraits();
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
    }
};

TEST_F(PortraitBundleTest, TheSheetsSpritesFillTheDictionaryAndTheFighterFindsItsOwn) {
    OwnedUnitModel unit(MasterDataStore::Instance().Fighters.TryGet(7), OwnedUnitModel::Own);
    bool done = false;
    // The load finishes over later ticks, so the test waits for the callback before it looks at
    // the dictionary.
    OwnedUnitModel::LoadPortraits("faces", [&done] { done = true; });
    ASSERT_TRUE(TickUntil([&] { return done; }));
    // Two, not four: main_face and extra_face sit in the same bundle but in other sheets, and
    // asking for "faces" brings in that sheet alone.
    EXPECT_EQ(OwnedUnitModel::get_PortraitSprites().size(), 2u);
    const platform::Ref<platform::Sprite> portrait = unit.get_Portrait();
    ASSERT_TRUE(portrait);
    EXPECT_EQ(portrait->name(), "striker_face");
}

TEST_F(PortraitBundleTest, AMissingAssetStillCallsBackAndLeavesTheDictionaryEmpty) {
    bool done = false;
    // No asset in the bundle is called "nothing". The callback still has to come, or a caller
    // waiting on it would never go on.
    OwnedUnitModel::LoadPortraits("nothing", [&done] { done = true; });
    ASSERT_TRUE(TickUntil([&] { return done; }));
    EXPECT_TRUE(OwnedUnitModel::get_PortraitSprites().empty());
}

// The API service's preload: both portrait groups, one after the other, before done.
TEST_F(PortraitBundleTest, ThePreloadCallsDoneOnceAfterTheSecondGroup) {
    int done = 0;
    bool secondLoadedAtDone = false;
    ApiService::PreloadPortraits([&] {
        ++done;
        // Looked up inside the callback, because a check after the wait could not tell whether the
        // second group was there when done ran.
        secondLoadedAtDone = OwnedUnitModel::get_PortraitSprites().count("extra_face") > 0;
    });
    ASSERT_TRUE(TickUntil([&] { return done > 0; }));
    // One more tick gives a second call of done the chance to show up before the count is
    // compared.
    tick();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(secondLoadedAtDone);
    // The first group's sprite is still present after the second group, so a load adds to the
    // dictionary instead of replacing it.
    EXPECT_EQ(OwnedUnitModel::get_PortraitSprites().count("main_face"), 1u);
}

}  // namespace
