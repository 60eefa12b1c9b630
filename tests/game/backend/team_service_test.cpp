// The fighter team slot and the team service: loads, saves, releases and the checks of a team screen.
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/backend/services/fighter_team_slot.h"
#include "tests/game/backend/team_story_fixture.h"

namespace {

using Json = nlohmann::ordered_json;
using Members = FighterTeamSlot::Members;

// -- The slot --

class FighterTeamSlotTest : public TeamStoryTest {};

// Follows a slot through its states. Local members may be set until the server's team is applied;
// from then on they are ignored until Clear. Clear removes the members and lets local ones in
// again, but keeps the team id.
TEST_F(FighterTeamSlotTest, AServerTeamKeepsItsMembersUntilClearedAndTheIdOutlivesTheClear) {
    FighterTeamSlot slot;
    const auto local = std::make_shared<Members>(Members{Unit(OwnedUnitModel::Own, "a")});
    slot.SetMembersIfLocal(local);
    EXPECT_EQ(slot.get_Members(), local);

    const auto server = std::make_shared<Members>(Members{Unit(OwnedUnitModel::OtherPlayers, "b")});
    // The list of owned fighters is empty here, so the team is applied without linking anything.
    slot.ApplyServerTeam(server, 1, {}, "guid-1");
    slot.SetMembersIfLocal(local);
    EXPECT_EQ(slot.get_Members(), server);
    EXPECT_TRUE(slot.get_IsFromServer());

    slot.Clear();
    EXPECT_EQ(slot.get_TeamId(), "guid-1");
    EXPECT_FALSE(slot.get_Members());
    slot.SetMembersIfLocal(local);
    EXPECT_EQ(slot.get_Members(), local);
}

// Applying a server team links each copy to the owned fighter with the same instance id. A copy
// without a match stays in the team, since it can still fight, and the owned fighters are left
// unlinked.
TEST_F(FighterTeamSlotTest, AMemberWithoutAnOwnedCounterpartStaysAndLinksNothing) {
    const auto owned = AddOwned("inst-a");
    auto copy = Unit(OwnedUnitModel::OtherPlayers, "x");
    // The owner marks the copy as one of the player's own fighters; the instance id then fails to
    // match.
    copy->SetOwner(TeamService::kOwnOwner, "inst-unknown");
    FighterTeamSlot slot;
    slot.ApplyServerTeam(std::make_shared<Members>(Members{copy}), 0, {owned}, "g");
    ASSERT_EQ(slot.get_Members()->size(), 1u);
    EXPECT_EQ(owned->get_LinkSlot(), -1);
    EXPECT_FALSE(owned->get_LinkedUnit());
}

// An owned fighter holds a single link. When two slots carry copies of it, the later
// ApplyServerTeam replaces the link, so the order of the calls decides which copy its values are
// read from.
TEST_F(FighterTeamSlotTest, TwoSlotsOfOneOwnedFighterLeaveItLinkedToTheLastApplied) {
    const auto owned = AddOwned("inst-a");
    auto first = Unit(OwnedUnitModel::OtherPlayers, "x");
    first->SetOwner(TeamService::kOwnOwner, "inst-a");
    auto second = Unit(OwnedUnitModel::OtherPlayers, "y");
    second->SetOwner(TeamService::kOwnOwner, "inst-a");
    FighterTeamSlot story, challenge;
    story.ApplyServerTeam(std::make_shared<Members>(Members{first}), 0, {owned}, "g0");
    challenge.ApplyServerTeam(std::make_shared<Members>(Members{second}), 1, {owned}, "g1");
    EXPECT_EQ(owned->get_LinkSlot(), 1);
    EXPECT_EQ(owned->get_LinkedUnit(), second);
}

// -- Loading --

class TeamServiceTest : public TeamStoryTest {
protected:
    // Sets the server's answer and loads. The transport answers inside the call unless it is told
    // to hold, so `loaded` and `errors` can be checked right after.
    void Load(const Json& answer) {
        transport.answers[TeamService::kLoadFunction] = answer.dump();
        teams.LoadTeams([this] { ++loaded; }, [this](const std::string& e) { errors.push_back(e); });
    }
    int loaded = 0;
    std::vector<std::string> errors;
};

// The reply names mode 1 alone; modes 0 and 2 must stay without members and not be filled with
// empty server teams.
TEST_F(TeamServiceTest, AChallengeTeamAloneGivesOneServerSlotWhoseOwnFighterReadsTheCopy) {
    const auto owned = AddOwned("inst-a", 300);
    Load({{"modes", {{"1", Team("guid-c", {Fighter("inst-a", 120)})}}}});
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(teams.GetSlot(1).get_IsFromServer());
    EXPECT_EQ(teams.GetTeamId(1), "guid-c");
    for (const int mode : {0, 2}) {
        EXPECT_FALSE(teams.GetSlot(mode).get_IsFromServer()) << mode;
        EXPECT_FALSE(teams.GetSlot(mode).get_Members()) << mode;
    }
    const Members team = teams.GetTeam(1);
    ASSERT_EQ(team.size(), 1u);
    // Team members are the server's copies and count as other players' units even when the fighter
    // belongs to the player. Code that needs the player's own unit has to go through the link or
    // the instance id.
    EXPECT_TRUE(team[0]->get_IsOtherPlayers());
    EXPECT_EQ(team[0]->get_Level(), 3);
    // The fighter was added with 300 health; while linked, it reports the 120 of its copy.
    EXPECT_EQ(owned->get_Hp(), 120);  // through the link
    EXPECT_EQ(owned->get_LinkSlot(), 1);

    // The server holds this slot, so setting other members is silently ignored.
    const Members other{AddOwned("inst-b")};
    teams.SetTeamMembers(1, &other);
    EXPECT_EQ(teams.GetTeam(1), team);
}

TEST_F(TeamServiceTest, AFriendSideLendsItsFirstFighterAndAnEmptyOneLendsNothing) {
    // The friend side offers two fighters and the first is taken, which with the player's own
    // makes a team of two.
    Json team = Team("g", {Fighter("inst-a", 300)});
    team["friendTeam"] = {{"playerId", "friend-1"},
                          {"attackers", {Fighter("f-1", 200), Fighter("f-2", 100)}}};
    Load({{"modes", {{"0", team}}}});
    Members members = teams.GetTeam(0);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[1]->get_OwnerId(), "friend-1");
    EXPECT_EQ(members[1]->get_InstanceId(), "f-1");

    // A friend side without fighters is valid: the team loads with the player's fighter alone.
    team["friendTeam"]["attackers"] = Json::array();
    Load({{"modes", {{"0", team}}}});
    EXPECT_EQ(teams.GetTeam(0).size(), 1u);
}

// A failed load, an answer without "modes" and a fighter record that lacks a part all release every
// team and then report the load as done.
class TeamLoadFailureTest : public TeamServiceTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TeamLoadFailureTest, ReleasesAllTeamsThenCallsOnLoaded) {
    const auto owned = AddOwned("inst-a");
    // A link left from before, to a mode the answers do not mention. It shows that the release
    // covers all teams and not just the one that failed to load.
    owned->SetLink(2, Unit(OwnedUnitModel::OtherPlayers, "x"));
    const std::string answer = GetParam();
    // "fail" is a marker for this test, not an answer: it makes the call itself fail. The other
    // parameters are parsed and sent as replies.
    if (answer == "fail") {
        transport.failures[TeamService::kLoadFunction] = "down";
        teams.LoadTeams([this] { ++loaded; }, [this](const std::string& e) { errors.push_back(e); });
    } else {
        Load(Json::parse(answer));
    }
    EXPECT_EQ(transport.sent,
              (std::vector<std::string>{TeamService::kLoadFunction, TeamService::kResetAllFunction}));
    // The caller hears "loaded" once and gets no error, so a screen waiting for the teams goes on
    // with empty ones.
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(owned->get_LinkSlot(), -1);
    for (const int mode : {0, 1, 2}) EXPECT_FALSE(teams.GetSlot(mode).get_IsFromServer());
}

// After the failed call come a missing and a null "modes", then fighters without decks, without
// health, without characterInfo and with an unknown product, and last a mode key that is no
// number.
INSTANTIATE_TEST_SUITE_P(
    Answers, TeamLoadFailureTest,
    ::testing::Values(
        "fail", R"({})", R"({"modes":null})",
        R"({"modes":{"1":{"guid":"g","playerTeam":{"attackers":[{"productid":"fighter_a","instanceid":"i","characterInfo":{"health":{"hp":1},"cachedInfo":{"maxHp":1}}}]}}}})",
        R"({"modes":{"1":{"guid":"g","playerTeam":{"attackers":[{"productid":"fighter_a","instanceid":"i","decks":[],"characterInfo":{"cachedInfo":{"maxHp":1}}}]}}}})",
        R"({"modes":{"1":{"guid":"g","playerTeam":{"attackers":[{"productid":"fighter_a","instanceid":"i","decks":[]}]}}}})",
        R"({"modes":{"1":{"guid":"g","playerTeam":{"attackers":[{"productid":"nothing","instanceid":"i","decks":[],"characterInfo":{"health":{"hp":1},"cachedInfo":{"maxHp":1}}}]}}}})",
        R"({"modes":{"x":{}}})"));

// The modes are 0 to 2. The values just outside throw for reading and for writing alike.
TEST_F(TeamServiceTest, GetSlotRefusesModesOutsideTheThree) {
    for (const int mode : {-1, 3}) {
        EXPECT_THROW(teams.GetSlot(mode), std::out_of_range) << mode;
        EXPECT_THROW(teams.SetSlot(mode, FighterTeamSlot{}), std::out_of_range) << mode;
    }
}

// -- Releasing --

TEST_F(TeamServiceTest, ReleasingATeamWritesTheCopysHealthBackAndUnlinks) {
    const auto owned = AddOwned("inst-a", 300);
    // Lets the last checks tell that the release wrote a new stamp.
    owned->set_HpTimestamp(-1);  // a stamp no reading gives
    // The copy has 120 of 300 health, while the owned fighter has 300 of its own underneath the
    // link.
    Load({{"modes", {{"1", Team("g", {Fighter("inst-a", 120, 300)})}}}});
    bool done = false;
    teams.ResetTeam(
        1, [&] { done = true; }, nullptr);
    EXPECT_TRUE(done);
    EXPECT_EQ(transport.parameters.back(), (Json{{"mode", 1}}));
    EXPECT_EQ(owned->get_LinkSlot(), -1);
    // With the link gone the fighter reports its own value again. It is 120 rather than 300
    // because the copy's health was written back; without that step, leaving a team would heal the
    // fighter.
    EXPECT_EQ(owned->get_Hp(), 120);
    EXPECT_EQ(owned->get_MaxHp(), 300);
    EXPECT_NE(owned->get_HpTimestamp(), -1);
    EXPECT_FALSE(teams.GetSlot(1).get_IsFromServer());
    // The team id outlives the release, as it does in the slot's Clear.
    EXPECT_EQ(teams.GetTeamId(1), "g");
}

// -- Saving --

TEST_F(TeamServiceTest, ASaveSendsOwnInstanceIdsAndTheFriendThenHoldsTheServersTeam) {
    const auto owned = AddOwned("inst-a");
    // Own fighters are sent by instance id, but a borrowed one by the id of its owner, so the two
    // go into separate fields.
    const Members team{owned, Unit(OwnedUnitModel::Borrowed, "friend-1")};
    teams.SetTeamMembers(0, &team);
    // The server answers with a different health, 250, to show that the slot takes the server's
    // team and not the one that was sent. The owned fighter then reads that value through its
    // link.
    Json saved = Team("g-new", {Fighter("inst-a", 250)});
    transport.answers[TeamService::kSaveFunction] = saved.dump();
    bool done = false;
    teams.SaveTeam(
        0, [&] { done = true; }, nullptr);
    ASSERT_TRUE(done);
    EXPECT_EQ(transport.parameters.back(),
              (Json{{"team", {{"ownInstanceIds", {"inst-a"}}, {"friendId", "friend-1"}}}, {"mode", 0}}));
    EXPECT_TRUE(teams.GetSlot(0).get_IsFromServer());
    EXPECT_EQ(teams.GetTeamId(0), "g-new");
    EXPECT_EQ(owned->get_Hp(), 250);
}

// The saved team holds the server's copies; saving it again sends the player's own instances.
TEST_F(TeamServiceTest, ATeamTheServerConfirmedSavesAgainWithItsOwnInstances) {
    const Members team{AddOwned("inst-a")};
    teams.SetTeamMembers(2, &team);
    transport.answers[TeamService::kSaveFunction] = Team("g-1", {Fighter("inst-a", 250)}).dump();
    int saves = 0;
    teams.SaveTeam(2, [&] { ++saves; }, nullptr);
    ASSERT_EQ(saves, 1);
    // After the first save the slot holds the server's copy, which is not an own unit. The second
    // save must therefore trace it back to the player's instance; taking own units alone would
    // send an empty list.
    ASSERT_FALSE(teams.GetTeam(2).front()->get_IsOwn());
    // An error would otherwise show up only as a wrong count, so the callback fails the test with
    // the text.
    teams.SaveTeam(2, [&] { ++saves; }, [](const std::string& error) { FAIL() << error; });
    EXPECT_EQ(saves, 2);
    // Without a borrowed fighter the friend id is sent as null, not left out.
    EXPECT_EQ(transport.parameters.back(),
              (Json{{"team", {{"ownInstanceIds", {"inst-a"}}, {"friendId", nullptr}}}, {"mode", 2}}));
}

// One borrowed fighter is the limit, whether the two come from different friends or from the same
// one.
TEST_F(TeamServiceTest, TwoBorrowedFightersAreRefusedBeforeAnythingIsSent) {
    for (const auto& owners : {std::vector<std::string>{"f1", "f2"}, std::vector<std::string>{"f1", "f1"}}) {
        const Members team{Unit(OwnedUnitModel::Borrowed, owners[0]),
                           Unit(OwnedUnitModel::Borrowed, owners[1])};
        // A new service for each pair, with nothing but the transport set; the refusal needs no
        // teams loaded before.
        TeamService service;
        service.set_Transport(&transport);
        service.SetTeamMembers(0, &team);
        EXPECT_THROW(service.SaveTeam(0, nullptr, nullptr), std::runtime_error);
    }
    // Unlike the fighter that cannot fight in the next test, this refusal does not release the
    // teams either.
    EXPECT_TRUE(transport.sent.empty());
}

TEST_F(TeamServiceTest, AnOwnFighterThatCannotFightReleasesAllTeamsAndThrows) {
    // 0 health makes the fighter unable to fight. The save is not sent, but all teams are released
    // before the exception leaves SaveTeam.
    const Members team{AddOwned("inst-a", 0)};
    teams.SetTeamMembers(0, &team);
    EXPECT_THROW(teams.SaveTeam(0, nullptr, nullptr), std::runtime_error);
    EXPECT_EQ(transport.sent, std::vector<std::string>{TeamService::kResetAllFunction});
}

TEST_F(TeamServiceTest, AFailedSaveReleasesAllTeamsBeforeReportingTheError) {
    const Members team{AddOwned("inst-a")};
    teams.SetTeamMembers(0, &team);
    transport.failures[TeamService::kSaveFunction] = "no save";
    std::vector<std::string> order;
    // Notes the last function sent at the moment the error arrives, which proves that the release
    // had already gone out and did not follow the callback.
    teams.SaveTeam(0, nullptr, [&](const std::string& e) {
        order.push_back(transport.sent.back());
        order.push_back(e);
    });
    EXPECT_EQ(order, (std::vector<std::string>{TeamService::kResetAllFunction, "no save"}));
}

// -- Validating a team screen's choice --

struct ValidateCase {
    const char* name;
    // Words that the test turns into units, in the order of the team screen.
    std::vector<const char*> entries;  // own, borrowed, ko, null, placed, opponent
    bool valid;
    // Titles of the message boxes expected, in order; empty for a valid choice.
    std::vector<std::string> boxes;
};

class ValidateTeamTest : public TeamStoryTest, public ::testing::WithParamInterface<ValidateCase> {};

TEST_P(ValidateTeamTest, ShowsOneBoxForTheFirstEntryThatFails) {
    Members entries;
    // Copying each entry into a std::string matters: comparing the plain character pointers with
    // == would compare addresses, not texts.
    for (const std::string entry : GetParam().entries) {
        if (entry == "null") {
            entries.push_back(nullptr);
        } else if (entry == "own") {
            entries.push_back(Unit(OwnedUnitModel::Own, TeamService::kOwnOwner));
        } else if (entry == "borrowed") {
            entries.push_back(Unit(OwnedUnitModel::Borrowed, "f"));
        } else if (entry == "ko") {
            // Knocked out means 0 health.
            entries.push_back(Unit(OwnedUnitModel::Own, TeamService::kOwnOwner, 0));
        } else if (entry == "placed") {
            auto unit = Unit(OwnedUnitModel::Own, TeamService::kOwnOwner);
            // A link to slot 2 marks the unit as already placed in a team.
            unit->SetLink(2, Unit(OwnedUnitModel::OtherPlayers, "x"));
            entries.push_back(unit);
        } else {
            entries.push_back(Unit(OwnedUnitModel::Opponent, "cpu"));
        }
    }
    EXPECT_EQ(teams.ValidateTeam(entries), GetParam().valid);
    EXPECT_EQ(boxes, GetParam().boxes);
}

// An empty choice is valid. In KnockedOutBeforeNull both entries are wrong, but only the first is
// reported, so the player sees one box at a time. A second borrowed fighter fails even though each
// one alone would pass.
INSTANTIATE_TEST_SUITE_P(
    Entries, ValidateTeamTest,
    ::testing::Values(
        ValidateCase{"Empty", {}, true, {}}, ValidateCase{"OwnAndOneBorrowed", {"own", "borrowed"}, true, {}},
        ValidateCase{"TwoBorrowed", {"own", "borrowed", "borrowed"}, false, {TeamService::kOneBorrowedTitle}},
        ValidateCase{"KnockedOutBeforeNull", {"ko", "null"}, false, {TeamService::kCannotFightTitle}},
        ValidateCase{"Null", {"null"}, false, {TeamService::kEmptySlotTitle}},
        ValidateCase{"PlacedInLiveEventTeam", {"placed"}, false, {TeamService::kInTeamTitle}},
        ValidateCase{"Opponent", {"opponent"}, false, {SystemDialog::kErrorTitle}}),
    [](const auto& info) { return std::string(info.param.name); });

// -- Card ids of a team copy's decks --

TEST_F(TeamStoryTest, CatalogIdsToCardIdsReadsTheCardsMetadataIds) {
    EXPECT_EQ(ApiService::CatalogIdsToCardIds(*catalog, {"card_12"}), std::vector<std::int32_t>{12});
    // One unknown id fails the whole list; the valid card after it does not lead to a partial
    // result.
    EXPECT_THROW(ApiService::CatalogIdsToCardIds(*catalog, {"nothing", "card_12"}), std::out_of_range);
    // This item is in the catalog but is not a card, and is refused with the same exception as an
    // unknown id.
    EXPECT_THROW(ApiService::CatalogIdsToCardIds(*catalog, {kFighterItem}), std::out_of_range);
    // The card exists but its metadata id cannot be read as a number, hence the different
    // exception type.
    EXPECT_THROW(ApiService::CatalogIdsToCardIds(*catalog, {"card_bad"}), std::invalid_argument);
}

TEST_F(TeamServiceTest, ATeamCopysDecksHoldTheCatalogsCards) {
    Json fighter = Fighter("inst-a", 100);
    // The record lists catalog ids, while the copy's deck holds cards. Two ids must give two
    // cards, and the deck keeps the id 4 sent by the server.
    fighter["decks"] = {
        {{"guid", "d"}, {"id", 4}, {"name", "Main"}, {"active", true}, {"cards", {"card_10", "card_11"}}}};
    Load({{"modes", {{"2", Team("g", {fighter})}}}});
    const Members team = teams.GetTeam(2);
    ASSERT_EQ(team.size(), 1u);
    ASSERT_EQ(team[0]->Decks.size(), 1u);
    EXPECT_EQ(team[0]->Decks[0]->get_DeckId(), 4);
    EXPECT_EQ(team[0]->Decks[0]->get_Cards().size(), 2u);
}

}  // namespace
