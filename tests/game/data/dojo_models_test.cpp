/*
 * Exercises how dojo opponents, defenders and teams are built from backend records and master
 * data, and how attack progress is read from fight results. The fixture empties the shared store
 * and service locator, then registers a challenge service and a counting team service, so a test
 * adds just the parameters and rows it needs. Records go through ApplyResults, BuildOpponents or
 * BuildFighter, and defence team text through LoadDefenceTeam. Outcomes are read from the models,
 * the reset and dialog counters, and captured log lines.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/data/catalog_item_def.h"
#include "game/backend/playfab/item_catalog.h"
#include "game/backend/services/challenge_service.h"
#include "game/backend/services/team_service.h"
#include "game/data/card_deck.h"
#include "game/data/card_definition.h"
#include "game/data/dojo_opponent_model.h"
#include "game/data/dojo_state.h"
#include "game/data/dojo_team.h"
#include "game/data/fighter_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/model_dialogs.h"
#include "game/framework/service_locator.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using Json = platform::backend::RecordJson::Json;

// Counts the releases of a team instead of asking a server.
class CountingTeams : public TeamService {
public:
    // A release in a mode other than 1 leaves the counter unchanged, so a wrong mode shows up as a
    // missing reset. Neither callback is called.
    void ResetTeam(int mode, DoneCallback, ErrorCallback) override { resets += mode == 1 ? 1 : 0; }
    int resets = 0;
};
using platform::backend::RecordJson;

class DojoTest : public platform::testing::RuntimeTest {
protected:
    // Store and locator are emptied before the services are registered; the other way round, Clear
    // would drop them again. The kept pointers let a test act on the services that the models look
    // up.
    DojoTest() {
        MasterDataStore::ResetInstance();
        ServiceLocator::Clear();
        challenges = ServiceLocator::Register(std::make_shared<ChallengeService>());
        teams = ServiceLocator::Register(std::make_shared<CountingTeams>());
        // The opener captures this fixture, so the destructor has to unset it; otherwise a later
        // fatal dialog would write to a destroyed counter.
        ModelDialogs::SetOpeners(nullptr, [this] { ++fatalDialogs; });
    }
    ~DojoTest() override {
        ModelDialogs::SetOpeners(nullptr, nullptr);
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
    }

    // May be called again within a test: the new value takes the place of the old one under the
    // same key.
    static void SetTeamSize(float size) {
        MasterDataStore::Instance().GameParameters.Set(
            DojoTeam::kTeamSizeKey,
            std::make_shared<MasterParam<float>>(DojoTeam::kTeamSizeKey, std::vector{size}));
    }
    // The default fighter id 0 is enough where units are told apart by instance id. Tests about
    // duplicate fighters must pass distinct ids.
    static std::shared_ptr<OwnedUnitModel> Fighter(const std::string& instanceId, int fighterId = 0) {
        auto unit = std::make_shared<OwnedUnitModel>();
        unit->InstanceId = instanceId;
        unit->FighterId = fighterId;
        return unit;
    }
    // Holds an unnamed dojo because BuildOpponents refuses a record without one. Tests that need a
    // name or a missing dojo change the returned copy.
    static DojoOpponentRecord Record(std::vector<AttackRecord> results) {
        DojoOpponentRecord record;
        record.playerid = "p1";
        record.resultsAugmented = std::move(results);
        record.dojo = DojoRecord{};
        return record;
    }

    std::shared_ptr<ChallengeService> challenges;
    std::shared_ptr<CountingTeams> teams;
    int fatalDialogs = 0;
};

// A result of -1 stands for a fight not yet fought, while 0 is already an outcome. With -1
// throughout, the model stays idle and stores no results.
TEST_F(DojoTest, AnAttackIsInProgressOnceOneResultWasFought) {
    const DojoOpponentModel::FighterList team = {Fighter("A"), Fighter("B"), Fighter("C")};
    DojoOpponentModel untouched;
    untouched.ApplyResults(team, Record({{"A", -1}, {"B", -1}, {"C", -1}}));
    EXPECT_FALSE(untouched.IsInProgress);
    EXPECT_TRUE(untouched.Results.empty());

    DojoOpponentModel fought;
    // One fought entry is enough to keep all three results, and the first -1, at position 1,
    // becomes the current fighter.
    fought.ApplyResults(team, Record({{"A", 0}, {"B", -1}, {"C", -1}}));
    EXPECT_TRUE(fought.IsInProgress);
    EXPECT_EQ(fought.CurrentFighterIndex, 1);
    EXPECT_EQ(fought.Results.size(), 3u);
}

TEST_F(DojoTest, TheNextAttackerIsTheFirstWithoutARecord) {
    const DojoOpponentModel::FighterList team = {Fighter("A"), Fighter("B"), Fighter("C")};
    DojoOpponentModel model;
    // The two indexes come from different lists. B is the first team member without a record,
    // giving attacker index 1; the first -1 in the results is the third entry, giving fighter
    // index 2.
    model.ApplyResults(team, Record({{"A", 1}, {"C", 0}, {"A", -1}}));
    EXPECT_EQ(model.CurrentAttackerIndex, 1);
    EXPECT_EQ(model.CurrentFighterIndex, 2);

    // Everyone attacked and every fight fought: both indexes keep their values.
    DojoOpponentModel done;
    // 7 and 8 lie outside a team of three, so any write to either index would be noticed.
    done.CurrentAttackerIndex = 7;
    done.CurrentFighterIndex = 8;
    done.ApplyResults(team, Record({{"A", 1}, {"B", 0}, {"C", 2}}));
    EXPECT_EQ(done.CurrentAttackerIndex, 7);
    EXPECT_EQ(done.CurrentFighterIndex, 8);
    // Covers both models above: neither the repeated A nor the absent B counts as a mismatch.
    EXPECT_EQ(fatalDialogs, 0);
}

TEST_F(DojoTest, ATeamAndResultMismatchOpensTheFatalBoxAndStillFillsTheIndexes) {
    const DojoOpponentModel::FighterList team = {Fighter("A"), Fighter("B")};
    platform::testing::LogCapture log;
    DojoOpponentModel model;
    // X and Y are not in the team, yet together they cause one dialog, one sync and one error
    // line. The indexes are still worked out: B has no record, so the attacker index is 1, and X
    // holds the first -1, so the fighter index is 1.
    model.ApplyResults(team, Record({{"A", 0}, {"X", -1}, {"Y", -1}}));
    EXPECT_EQ(fatalDialogs, 1);
    EXPECT_EQ(teams->get_Syncs(), 1);
    EXPECT_EQ(log.count(platform::LogType::Error), 1u);
    EXPECT_EQ(model.CurrentAttackerIndex, 1);
    EXPECT_EQ(model.CurrentFighterIndex, 1);
}

TEST_F(DojoTest, BuildingOpponentsNeedsTheTeamAndCompleteRecords) {
    // Size 0 lets records without defenders pass the defender count check, leaving the team and
    // the dojo as the conditions under test.
    SetTeamSize(0);
    const ItemCatalog catalog;
    // Without a team in the challenge service the build gives null and releases nothing.
    EXPECT_EQ(DojoOpponentModel::BuildOpponents({Record({})}, catalog), nullptr);
    EXPECT_EQ(teams->resets, 0);

    challenges->SetTeam(ChallengeService::Team{});
    DojoOpponentRecord noDojo = Record({});
    noDojo.dojo.reset();
    // Once a team is set, an incomplete record also gives null, but this time the team is released
    // once.
    EXPECT_EQ(DojoOpponentModel::BuildOpponents({noDojo}, catalog), nullptr);
    EXPECT_EQ(teams->resets, 1);

    DojoOpponentRecord named = Record({});
    named.dojo->name = "Iron Hall";
    named.dojorating = 1234;
    const auto built = DojoOpponentModel::BuildOpponents({Record({}), named}, catalog);
    ASSERT_NE(built, nullptr);
    ASSERT_EQ(built->size(), 2u);
    // A dojo without a name is shown under its player id.
    EXPECT_EQ((*built)[0]->DisplayName, "p1");
    EXPECT_EQ((*built)[1]->DisplayName, "Iron Hall");
    EXPECT_EQ((*built)[1]->Rating, 1234);
}

// The record has no defenders where three are required. That drops the single opponent with a
// warning and leaves an empty list, which differs from the null of a failed build.
TEST_F(DojoTest, AnOpponentWithTheWrongDefenderCountIsLeftOut) {
    SetTeamSize(3);
    challenges->SetTeam(ChallengeService::Team{});
    platform::testing::LogCapture log;
    const auto built =
        DojoOpponentModel::BuildOpponents({Record({})}, ItemCatalog(ItemCatalog::Definitions{}));
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(built->empty());
    EXPECT_EQ(log.count(platform::LogType::Warning), 1u);
}

TEST_F(DojoTest, RatingBoundsAreStrict) {
    // The two ranges meet at 1500: it is the upper bound of row 1 and the lower bound of row 2. As
    // both bounds are exclusive, a rating of 1500 fits neither, so there is no reward id and one
    // error is logged.
    for (const auto& [id, low, high, order] : {std::tuple{1, 1000, 1500, 0}, std::tuple{2, 1500, 2000, 0}}) {
        CatalogLinkRow row;
        row.id = id;
        row.valueA = low;
        row.valueB = high;
        row.valueC = order;
        MasterDataStore::Instance().CatalogLinks.Set(id, std::make_shared<CatalogLinkDefinition>(row));
    }
    DojoOpponentModel model;
    model.Rating = 1500;
    platform::testing::LogCapture log;
    EXPECT_FALSE(model.GetRatingRewardItemId().has_value());
    EXPECT_EQ(log.count(platform::LogType::Error), 1u);
}

TEST_F(DojoTest, FillUpSkipsFighterIdsAlreadyInTheTeam) {
    SetTeamSize(3);
    const auto x = Fighter("x", 10);
    const auto xCopy = Fighter("x2", 10);
    const auto y = Fighter("y", 11);
    DojoTeam team;
    // Duplicates are judged by fighter id, not instance id: x and x2 share 10, so the earlier one
    // stays and y takes the second place. The third place remains empty.
    team.FillUp({x, xCopy, y});
    EXPECT_EQ(team.get_Members(), (DojoTeam::Members{x, y}));
    // A full team takes nobody.
    SetTeamSize(2);
    // Fighter id 12 is new to the team, so the size limit alone keeps this unit out.
    team.AddMember(Fighter("z", 12));
    EXPECT_EQ(team.get_Members().size(), 2u);
}

TEST_F(DojoTest, TheDefenceTeamIsReadByProductThenFilledUp) {
    SetTeamSize(2);
    auto own = Fighter("i1", 10);
    // The productid in the team text is matched against the catalog item's id, so the unit needs
    // item data before it can be found.
    own->SetData(std::make_shared<InventoryItem>(
        "i1", std::make_shared<CatalogItemDef>("fighter_b", nullptr, "B", std::vector<std::string>{}, "")));
    auto other = Fighter("i2", 11);
    DojoState state;
    int ready = 0;
    // Counts true values only, so a notification with false would not disturb the expected 1.
    challenges->get_Ready().AddValueListener([&](const bool& value) { ready += value ? 1 : 0; });
    // The size is 2 and other is available, yet a readable team holds just the unit its text
    // names. Filling up happens in the fallback below.
    const auto team =
        state.LoadDefenceTeam(R"({"guid": "g", "fighters": [{"productid": "fighter_b"}]})", {other, own});
    EXPECT_EQ(team->get_Members(), (DojoTeam::Members{own}));
    EXPECT_EQ(ready, 1);

    platform::testing::LogCapture log;
    // Unreadable text does not fail the load: the team is filled from the given units in their
    // order, and a plain log line is written instead of an error.
    const auto fallback = state.LoadDefenceTeam("{broken", {other, own});
    EXPECT_EQ(fallback->get_Members(), (DojoTeam::Members{other, own}));
    EXPECT_EQ(log.count(platform::LogType::Log), 1u);
}

TEST_F(DojoTest, TheActiveOpponentIsTheFirstUnderAttack) {
    DojoState state;
    EXPECT_EQ(state.GetActiveOpponent(), nullptr);
    auto first = std::make_shared<DojoOpponentModel>();
    auto second = std::make_shared<DojoOpponentModel>();
    state.set_Opponents(std::make_shared<std::vector<std::shared_ptr<DojoOpponentModel>>>(
        std::vector<std::shared_ptr<DojoOpponentModel>>{first, second}));
    // Starting with the second opponent shows that the search goes by attack state, not position.
    // Setting Finished does not end the active state, so both getters return the same opponent.
    second->BeginAttack();
    second->Finished->set_Value(true);
    EXPECT_EQ(state.GetActiveOpponent(), second);
    EXPECT_EQ(state.GetFinishedOpponent(), second);
}

TEST_F(DojoTest, TeamPowerIsEachMembersPowerAtItsLevel) {
    MasterDataStore::Instance().GameParameters.Set(
        OwnedUnitModel::kPowerBaseParameter,
        std::make_shared<MasterParam<float>>(OwnedUnitModel::kPowerBaseParameter, std::vector{10.0f}));
    // Power is the level plus the base times rarity plus one, all squared, with the level capped
    // by rarity.
    const auto member = [](int rarity, int level) {
        auto unit = std::make_shared<OwnedUnitModel>();
        unit->Rarity = rarity;
        unit->set_Level(level);
        return unit;
    };
    DojoTeam team;
    EXPECT_EQ(team.GetTeamPower(), 0);
    // Rarity 2 at level 40: (40 + 10 x 3)^2 = 4900. Rarity 1 at level 99 counts as level 30:
    // (30 + 10 x 2)^2 = 2500. A missing member counts nothing.
    team.set_Members({member(2, 40), nullptr, member(1, 99)});
    // 4900 + 2500 + 0 for the null member.
    EXPECT_EQ(team.GetTeamPower(), 7400);
}

TEST_F(DojoTest, ADefenderBuildsItsActiveDeckOrElseItsFirst) {
    // The fighter and card rows below name no rarity of their own, so a default row is stored
    // under 0.
    MasterDataStore::Instance().Rarities.Set(0, std::make_shared<RarityDefinition>(RarityRow{}));
    FighterRow fighter;
    fighter.id = 1001;
    fighter.key = "f1001";
    fighter.fighterClass = "Striker";
    MasterDataStore::Instance().Fighters.Set(1001, std::make_shared<FighterDefinition>(fighter));
    // Both cards belong to fighter 1001. Id 99 is left out of the table on purpose, since a deck
    // below refers to it.
    for (const int id : {10, 11}) {
        CardRow card;
        card.id = id;
        card.fighterId = 1001;
        card.cardType = "Attack";
        MasterDataStore::Instance().Cards.Set(id, std::make_shared<CardDefinition>(card));
    }
    // Room for eight cards, so the size limit cannot be what shortens the four-entry deck to two.
    MasterDataStore::Instance().GameParameters.Set(
        CardDeck::kDeckSizeParameter,
        std::make_shared<MasterParam<float>>(CardDeck::kDeckSizeParameter, std::vector{8.0f}));
    // The record's productid finds this item, and the metadataId in its custom data leads on to
    // fighter row 1001.
    auto product = std::make_shared<CatalogItemDef>();
    product->ItemId = "fighter_1001";
    product->CustomData = R"({"metadataId":"1001"})";
    const ItemCatalog catalog({product});
    FighterRecord record;
    record.productid = "fighter_1001";
    // The deck flagged as active comes second, so taking the first one would fail the name check.
    // One deck is built from the two records.
    record.decks = {FighterDeckRecord{"g1", 1, "first", false, {"10"}},
                    FighterDeckRecord{"g2", 2, "chosen", true, {"11", "x", "99", "10"}}};
    const auto defender = DojoOpponentModel::BuildFighter(catalog, record);
    ASSERT_TRUE(defender);
    ASSERT_EQ(defender->Decks.size(), 1u);
    const auto deck = defender->GetActiveDeck();
    ASSERT_TRUE(deck);
    EXPECT_EQ(deck->get_Name(), "chosen");
    EXPECT_EQ(deck->get_Guid(), "g2");
    // "x" is no card id and the card table has no 99.
    EXPECT_EQ(deck->get_Cards().size(), 2u);

    // With no deck flagged, the first in the list is used.
    record.decks = {FighterDeckRecord{"g1", 1, "first", false, {"10"}},
                    FighterDeckRecord{"g3", 3, "other", false, {"11"}}};
    const auto fallback = DojoOpponentModel::BuildFighter(catalog, record);
    ASSERT_TRUE(fallback && fallback->GetActiveDeck());
    EXPECT_EQ(fallback->GetActiveDeck()->get_Name(), "first");
    // A defender without decks is still built; its deck list is just empty.
    record.decks.clear();
    EXPECT_TRUE(DojoOpponentModel::BuildFighter(catalog, record)->Decks.empty());
}

}  // namespace

namespace {

// Pairs a stored parameter value with the team size expected from it.
class DojoTeamSize : public DojoTest, public ::testing::WithParamInterface<std::pair<float, int>> {};

TEST_P(DojoTeamSize, IsTheParameterTruncatedAndADamagedOneIsNoTeam) {
    SetTeamSize(GetParam().first);
    EXPECT_EQ(DojoTeam::GetTeamSize(), GetParam().second);
}

// Fractions are cut, not rounded: 3.9 gives 3. Converting NaN or 1e20 directly to int is undefined
// in C++, so these rows pin the guarded answers: 0 for NaN and for negative values, and 1000 as
// the upper limit.
INSTANTIATE_TEST_SUITE_P(Parameters, DojoTeamSize,
                         ::testing::Values(std::pair{3.9f, 3}, std::pair{1.0f, 1}, std::pair{-2.0f, 0},
                                           std::pair{std::numeric_limits<float>::quiet_NaN(), 0},
                                           std::pair{1e20f, 1000}));

}  // namespace
