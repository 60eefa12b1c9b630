// The reveal plan: top-level items and follow-ups by id, the listing order of the kinds, the highest
// rarity without starter cards, bounded walks over parent cycles, and the chest prefab path.
#include "game/battle_fx/rewards/reward_reveal_plan.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/battle_fx/rewards/chest_prefab_path.h"
#include "game/battle_fx/rewards/reward_names.h"
#include "game/data/catalog_item_definition.h"
#include "game/data/prefab_item_model.h"
#include "tests/game/battle_fx/rewards/reward_fixtures.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using namespace reward_fixtures;

// Reduces items to their ids in list order, so a comparison checks order and duplicates as well as
// membership, as with the two "gold" entries below.
std::vector<std::string> Ids(const std::vector<RewardItem>& items) {
    std::vector<std::string> ids;
    for (const RewardItem& item : items) ids.push_back(item.Id());
    return ids;
}

// The tests share one process-wide MasterDataStore, so the fixture resets it before and after each
// test; otherwise rarities and catalog entries would reach the next one. In the constructor the
// reset has to come before AddRarities, so that a test starts from the fixture's rarities alone.
class RewardRevealPlanTest : public platform::testing::RuntimeTest {
protected:
    RewardRevealPlanTest() {
        MasterDataStore::ResetInstance();
        AddRarities(6);
    }
    ~RewardRevealPlanTest() override { MasterDataStore::ResetInstance(); }

    // Builds a plan from whatever summary holds at the time of the call, so a test must fill the
    // lists first. The callback captures the fixture and not the local plan, so it stays valid
    // when the plan is returned.
    RewardRevealPlan Built() {
        RewardRevealPlan plan;
        plan.Init(summary, [this] { ++built; });
        return plan;
    }

    std::shared_ptr<RewardSummary> summary = std::make_shared<RewardSummary>();
    // Counts completion callbacks over all the builds of one test; a value of 1 therefore means
    // something only after a single Built().
    int built = 0;
};

// C reaches A through B, so A is the only top-level item. Follow-ups go one level at a time:
// asking for A gives B and not C, and the last link gives an empty list.
TEST_F(RewardRevealPlanTest, AChainGivesOneTopLevelItemAndEachLevelFollowsItsParent) {
    auto a = Currency("A");
    auto b = Currency("B", a);
    auto c = Currency("C", b);
    summary->Currencies = {a, b, c};
    const RewardRevealPlan plan = Built();
    EXPECT_EQ(built, 1);
    EXPECT_EQ(Ids(plan.get_TopLevelItems()), std::vector<std::string>{"A"});
    EXPECT_EQ(Ids(plan.FollowUps(RewardItem::Of(a))), std::vector<std::string>{"B"});
    EXPECT_EQ(Ids(plan.FollowUps(RewardItem::Of(b))), std::vector<std::string>{"C"});
    EXPECT_TRUE(plan.FollowUps(RewardItem::Of(c)).empty());
}

// Two separate models share the id "gold" and have no parent, so both stay listed. The child's
// root is the second of them, which is listed already, so the top level holds two entries and not
// three, while the full item list keeps all three.
TEST_F(RewardRevealPlanTest, ParentlessItemsOfOneIdAreBothListedAndAChildNeverRepeatsItsRoot) {
    auto first = Currency("gold");
    auto second = Currency("gold");
    auto child = Currency("gem", second);
    summary->Currencies = {first, second, child};
    const RewardRevealPlan plan = Built();
    EXPECT_EQ(Ids(plan.get_TopLevelItems()), (std::vector<std::string>{"gold", "gold"}));
    EXPECT_EQ(plan.get_Items().size(), 3u);
}

// The chest is in none of the summary's lists and is known only as the parent of x and y. Both
// children lead to it, yet it must appear once, and its follow-ups keep the order of the currency
// list.
TEST_F(RewardRevealPlanTest, AnUnlistedRootIsListedOnceForAllItsChildren) {
    auto chest = Currency("chest");
    summary->Currencies = {Currency("x", chest), Currency("y", chest)};
    const RewardRevealPlan plan = Built();
    EXPECT_EQ(Ids(plan.get_TopLevelItems()), std::vector<std::string>{"chest"});
    EXPECT_EQ(Ids(plan.FollowUps(RewardItem::Of(chest))), (std::vector<std::string>{"x", "y"}));
}

// The lists are filled in the reverse of the expected order, so the result must come from the
// plan's own order of kinds. The prefab item goes in as well and must not show up among the items.
TEST_F(RewardRevealPlanTest, TheKindsAreListedInTheRevealOrderAndPacksAreLeftOut) {
    summary->Fighters = {Fighter("fighter", 0)};
    summary->Cards = {Card("card", 0, false)};
    summary->Currencies = {Currency("coins")};
    summary->Bundles = {Bundle("bundle")};
    auto pack = std::make_shared<PrefabItemModel>();
    pack->ItemId = "pack";
    summary->PrefabItems = {pack};
    const RewardRevealPlan plan = Built();
    EXPECT_EQ(Ids(plan.get_Items()), (std::vector<std::string>{"bundle", "coins", "card", "fighter"}));
}

// Starter cards count for nothing here, however rare. In "a plain card" the starter card of rarity
// 5 is skipped and the result is the larger of card 3 and fighter 1, so 3. The coins are present
// in each case and still leave the first result at 0.
TEST_F(RewardRevealPlanTest, TheHighestRarityLeavesStarterCardsAndOtherKindsOut) {
    struct Case {
        const char* name;
        std::vector<platform::Ref<OwnedCardModel>> cards;
        std::vector<std::shared_ptr<OwnedUnitModel>> fighters;
        int expected;
    };
    const std::vector<Case> cases = {
        {"nothing", {}, {}, 0},
        {"only starter cards", {Card("s1", 5, true), Card("s2", 4, true)}, {}, 0},
        {"starter cards beside a fighter", {Card("s1", 5, true)}, {Fighter("f", 2)}, 2},
        {"a plain card", {Card("c", 3, false), Card("s", 5, true)}, {Fighter("f", 1)}, 3},
    };
    for (const Case& c : cases) {
        // A fresh summary for each case keeps the cards and fighters of the previous one out of
        // the next maximum.
        summary = std::make_shared<RewardSummary>();
        summary->Cards = c.cards;
        summary->Fighters = c.fighters;
        summary->Currencies = {Currency("coins")};
        const RewardRevealPlan plan = Built();
        EXPECT_EQ(plan.get_MaxRarity(), c.expected) << c.name;
        // Starter cards have to be missing from the items themselves, not merely passed over when
        // the maximum is taken.
        for (const RewardItem& item : plan.get_Items()) EXPECT_FALSE(item.IsStarterCard()) << c.name;
    }
}

// A and B are each other's parent and S is its own, so a walk that simply follows parents would
// never end. An item met again on its own path counts as its own root, which puts all three at the
// top level.
TEST_F(RewardRevealPlanTest, ParentCyclesEndAndAnItemOnACycleIsItsOwnRoot) {
    auto a = Currency("A");
    auto b = Currency("B", a);
    // Currency() takes a parent that already exists, so a loop can be closed only afterwards
    // through SetOrigin.
    a->SetOrigin(b);
    auto self = Currency("S");
    self->SetOrigin(self);
    summary->Currencies = {a, b, self};
    const RewardRevealPlan plan = Built();
    EXPECT_EQ(plan.GetRoot(RewardItem::Of(a)).Id(), "A");
    EXPECT_EQ(plan.GetRoot(RewardItem::Of(self)).Id(), "S");
    EXPECT_EQ(Ids(plan.get_TopLevelItems()), (std::vector<std::string>{"A", "B", "S"}));
    // Neither follows from the other: both are their own roots.
    EXPECT_TRUE(plan.FollowUps(RewardItem::Of(a)).empty());
    EXPECT_TRUE(plan.FollowUps(RewardItem::Of(b)).empty());
    // Neither item leads to the other, and S has itself as parent, so the search must stop by
    // itself and answer with an empty item.
    EXPECT_TRUE(plan.ChildOnPathTo(RewardItem::Of(self), RewardItem::Of(Currency("elsewhere"))).IsEmpty());
    // The models hold each other: break the cycles so they are freed.
    a->SetOrigin({});
    self->SetOrigin({});
}

// Gives the path tests a suite name of their own while keeping the store reset, which they need
// because they add catalog entries.
class ChestPrefabPathTest : public RewardRevealPlanTest {};

// With a chest id set, the catalog decides: "chest.gold" becomes Rewards/Chests/GoldChest even
// though a pack path is given too. Without an id the pack's path is used as it stands. A path that
// leaves the resources, or no usable source at all, gives the default chest and a warning.
TEST_F(ChestPrefabPathTest, OnlyPathsInsideTheResourcesAreTakenElseTheDefaultChestWithAWarning) {
    auto gold = std::make_shared<CatalogItemDefinition>("chest.gold");
    gold->MediaName = "GoldChest";
    MasterDataStore::Instance().CatalogItems.Set("chest.gold", gold);
    // This id is found in the catalog, so the case shows that the stored media name is checked as
    // well, not just the path of a pack.
    auto escaping = std::make_shared<CatalogItemDefinition>("chest.bad");
    escaping->MediaName = "../../secret";
    MasterDataStore::Instance().CatalogItems.Set("chest.bad", escaping);
    struct Case {
        const char* name;
        std::string chestId;
        std::string packPath;
        std::string expected;
        bool warns;
    };
    const std::string fallback = reward_names::kDefaultChestPath;
    const std::vector<Case> cases = {
        {"neither chest nor pack", "", "", fallback, true},
        {"a pack", "", "Rewards/Packs/Silver", "Rewards/Packs/Silver", false},
        {"a pack that climbs out", "", "../x", fallback, true},
        {"a pack with a parent segment inside", "", "Rewards/../../x", fallback, true},
        {"an absolute pack path", "", "/etc/passwd", fallback, true},
        {"a drive path", "", "C:/x", fallback, true},
        {"a catalog chest", "chest.gold", "Rewards/Packs/Silver", "Rewards/Chests/GoldChest", false},
        {"a chest the catalog lacks", "chest.none", "", fallback, true},
        {"a catalog value that climbs out", "chest.bad", "", fallback, true},
    };
    for (const Case& c : cases) {
        RewardSummary chestSummary;
        chestSummary.ChestCatalogId = c.chestId;
        // An empty path means no pack at all, which is a different input from a pack whose asset
        // name is empty.
        if (!c.packPath.empty()) {
            auto pack = std::make_shared<PrefabItemModel>();
            pack->AssetName = c.packPath;
            chestSummary.PrefabItems = {pack};
        }
        // Created anew in each pass, so a warning from one case is not counted in the next.
        platform::testing::LogCapture log;
        EXPECT_EQ(chest_prefab_path::Resolve(chestSummary), c.expected) << c.name;
        EXPECT_EQ(log.count(platform::LogType::Warning) > 0, c.warns) << c.name;
    }
}

}  // namespace
