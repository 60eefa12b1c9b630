// The sprite cache: icon folders, fighter sprites and card sheets from bundles with shared waits.
#include "game/data/resource_cache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game/data/bundle_loader.h"
#include "game/data/card_definition.h"
#include "game/data/fighter_definition.h"
#include "game/data/master_data_store.h"
#include "game/framework/service_locator.h"
#include "platform/core/game_object.h"
#include "tests/game/data/bundle_store_fixture.h"
#include "tests/platform/core/log_capture.h"

namespace {

using platform::Ref;
using platform::Sprite;

// Gives each test a resource folder of its own, a bundle store with one fighter sprite and one
// card sheet, and a registered loader. The cache, the locator and the master data are static, so
// they are reset before and after.
class ResourceCacheTest : public bundle_testing::BundleStoreTest {
protected:
    ResourceCacheTest() {
        platform::RuntimeOptions chosen = options();
        // The resource root moves into the test's data directory, and the runtime restarts with it
        // before anything else is set up. WriteSprite later reads the root back from the runtime,
        // so its files land in that directory.
        chosen.resourceRoot = dataDir.path() / "resources";
        restart(chosen);
        ResourceCache::Reset();
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
        FighterRow fighter;
        fighter.id = 7;
        // The character id, not the fighter id, picks the bundles: fighter 7 has character 2,
        // which leads to "fighters/2" and "cards/2". The sprite name then picks the asset within
        // the fighter bundle.
        fighter.characterId = 2;
        fighter.spriteName = "striker";
        MasterDataStore::Instance().Fighters.Set(7, std::make_shared<FighterDefinition>(fighter));
        WriteStore(
            {{"fighters/2",
              R"({"format":"asset-bundle","name":"fighters/2","assets":[{"name":"striker","kind":"sprite"}]})",
              {}},
             {"cards/2",
              R"({"format":"asset-bundle","name":"cards/2","assets":[{"name":"cards_2","kind":"sheet",
                         "sprites":[{"name":"jab"},{"name":"kick"}]}]})",
              {}}});
        platform::Sprite::RegisterAssetKinds();
        InitializeFromShipped();
        loader = platform::GameObject::Create("loader")->AddComponent<BundleLoader>();
        ServiceLocator::Register(loader);
    }
    ~ResourceCacheTest() override {
        ResourceCache::Reset();
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
    }
    // Each card belongs to fighter 7, so its art is looked up in the sheet of character 2. The art
    // name must be "jab" or "kick" to be found there.
    static CardDefinition Card(int id, const char* art) {
        CardRow row;
        row.id = id;
        row.fighterId = 7;
        row.artName = art;
        row.cardType = "Attack";
        return CardDefinition(row);
    }
    // Takes a path without its extension, relative to the resource root, and creates the folders
    // on the way. The stream is a temporary that closes at the end of its statement, so the file
    // is complete on return. An empty body is used where the sprite's rectangle doesn't matter.
    void WriteSprite(const std::string& path, const std::string& body) {
        const auto file = runtime->resourceRoot() / (path + ".sprite");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << body;
    }

    Ref<BundleLoader> loader;
};

TEST_F(ResourceCacheTest, RequestsForOneFighterShareOneLoadAndCallBackInOrder) {
    std::vector<std::pair<int, Sprite*>> calls;
    // All three requests are made before any tick, so the second and third arrive while the first
    // load is still under way and join its wait.
    for (int i = 0; i < 3; ++i)
        ResourceCache::RequestSprite(7, [&calls, i](const Ref<Sprite>& s) { calls.push_back({i, s.get()}); });
    EXPECT_EQ(ResourceCache::LoadsStarted(), 1);
    ASSERT_TRUE(TickUntil([&] { return calls.size() == 3; }));
    EXPECT_EQ(calls[0].first, 0);
    EXPECT_EQ(calls[2].first, 2);
    ASSERT_NE(calls[0].second, nullptr);
    EXPECT_EQ(calls[0].second->name(), "striker");
    // Pointers are compared, not names: the waiting callers receive the same sprite object.
    EXPECT_EQ(calls[1].second, calls[0].second);
    // Cached now: the callback runs before the call returns.
    Sprite* now = nullptr;
    ResourceCache::RequestSprite(7, [&](const Ref<Sprite>& s) { now = s.get(); });
    EXPECT_EQ(now, calls[0].second);
    EXPECT_EQ(ResourceCache::LoadsStarted(), 1);
}

TEST_F(ResourceCacheTest, AnUnknownFighterIsDroppedAndAFailedLoadCallsNobody) {
    int calls = 0;
    ResourceCache::RequestSprite(99, [&](const Ref<Sprite>&) { ++calls; });
    // Fighter 99 has no row in the master data, so there is no bundle to ask for and the request
    // ends before a load starts.
    EXPECT_EQ(ResourceCache::LoadsStarted(), 0);
    FighterRow other;
    other.id = 8;
    other.characterId = 2;
    // Character 2 has a bundle, but it holds no asset called "nobody". The failure therefore comes
    // from the asset and not from a missing bundle.
    other.spriteName = "nobody";
    MasterDataStore::Instance().Fighters.Set(8, std::make_shared<FighterDefinition>(other));
    platform::testing::LogCapture log;
    ResourceCache::RequestSprite(8, [&](const Ref<Sprite>&) { ++calls; });
    // A fixed number of ticks, because a failed load gives no callback to wait for.
    tick(10);
    EXPECT_EQ(calls, 0);
    EXPECT_GE(log.count(platform::LogType::Warning), 1u);
}

// Loads are counted per card here: both sprites lie in the one sheet "cards_2", yet two cards
// start two loads.
TEST_F(ResourceCacheTest, CardSpritesComeFromTheSheetAndTwoCardsMakeTwoLoads) {
    const CardDefinition jab = Card(1, "jab");
    const CardDefinition kick = Card(2, "kick");
    std::vector<std::string> called;
    const Ref<Sprite> first =
        ResourceCache::GetOrLoadSprite(jab, [&](const Ref<Sprite>& s) { called.push_back(s->name()); });
    const Ref<Sprite> second =
        ResourceCache::GetOrLoadSprite(kick, [&](const Ref<Sprite>& s) { called.push_back(s->name()); });
    EXPECT_EQ(first.get(), second.get()) << "both get the placeholder";
    EXPECT_EQ(ResourceCache::LoadsStarted(), 2);
    ASSERT_TRUE(TickUntil([&] { return called.size() == 2; }));
    // The callbacks bring the real sprites in the order of the requests, each card with its own
    // art, after both callers first got the shared placeholder.
    EXPECT_EQ(called, (std::vector<std::string>{"jab", "kick"}));
    bool calledAgain = false;
    // A cached card sprite is handed over as the return value only and the callback stays silent,
    // unlike RequestSprite, which also calls back for a cached sprite.
    const Ref<Sprite> loaded =
        ResourceCache::GetOrLoadSprite(jab, [&](const Ref<Sprite>&) { calledAgain = true; });
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->name(), "jab");
    EXPECT_FALSE(calledAgain);
}

TEST_F(ResourceCacheTest, IconSpritesKeepTheFirstOfOneNameAndTheFallbackComesFirst) {
    WriteSprite("Sprites/Missing", "");
    // Two files share the name "star" in different folders. Their rectangles start at x 1 and x 2,
    // which shows later which one was kept.
    WriteSprite("Icons/Classes/star", R"({"rect":[1,0,8,8]})");
    WriteSprite("Cards/Rarity/star", R"({"rect":[2,0,8,8]})");
    WriteSprite("UI/Common/button", "");
    // Nothing is loaded yet, so even a name that has a file gets the fallback.
    EXPECT_EQ(ResourceCache::GetSprite("star"), ResourceCache::kFallbackSprite);
    ASSERT_TRUE(ResourceCache::GetIconSprite("star"));
    EXPECT_EQ(ResourceCache::GetIconSprite("star")->name(), "Missing");
    platform::testing::LogCapture log;
    bool done = false;
    ResourceCache::LoadSprites([&] { done = true; });
    // Checked without a tick: LoadSprites reads the folders and calls back before it returns.
    EXPECT_TRUE(done);
    // The set holds one repeated name, "star", and the load logs one warning.
    EXPECT_EQ(log.count(platform::LogType::Warning), 1u);
    ASSERT_TRUE(ResourceCache::GetIconSprite("star"));
    // An x of 1 means the sprite from Icons/Classes won over the one from Cards/Rarity.
    EXPECT_EQ(ResourceCache::GetIconSprite("star")->rect().x, 1.0f);
    EXPECT_EQ(ResourceCache::GetSprite("button"), "button");
    // Once the sprites are loaded an unknown name no longer gets the fallback: the name comes back
    // empty and the sprite null.
    EXPECT_EQ(ResourceCache::GetSprite("absent"), "");
    EXPECT_FALSE(ResourceCache::GetIconSprite("absent"));
}

}  // namespace
