// The local backend's team, member-list, level-up and story functions on the teams title: the player's
// state stays in its database, and every function reaches only the player's own fighters and cards and
// at most one friend's fighter.
#include "platform/backend/cloudscript/team_functions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/cloudscript/fighter_progress_functions.h"
#include "platform/backend/cloudscript/member_list_functions.h"
#include "platform/backend/title_contract.h"
#include "tests/platform/backend/title_functions_fixture.h"

namespace {

using namespace platform::backend;
namespace contract = title_contract;

// Gives the player two fighters and two cards, and a second player one fighter, so that each test
// can set own items against foreign ones.
class TeamFunctionsTest : public TitleFunctionsFixture {
protected:
    TeamFunctionsTest() : TitleFunctionsFixture("backend_teams", "team-player") {
        // The ids below are taken by position, so the order of this list must match the indexes
        // used after it.
        const auto items =
            backend->GrantItems(player, {"fighter_kaito", "fighter_mira", "card_10", "card_11"});
        kaito = items[0].ItemInstanceId;
        mira = items[1].ItemInstanceId;
        card10 = items[2].ItemInstanceId;
        card11 = items[3].ItemInstanceId;
        stranger = backend->Database().createPlayer("stranger");
        // A copy of the kaito item under another owner. The instance id is the one addItem
        // returns, which names the stranger's copy and not the player's.
        theirs = backend->Database().addItem(stranger, items[0]).ItemInstanceId;
    }
    // Builds the parameter of a team save: the fighters and the friend sit inside the payload, the
    // mode stands beside it. A null friendId means a team without a friend.
    static Json Save(int mode, std::vector<std::string> own, Json friendId = nullptr) {
        return {{contract::teams::kPayload,
                 {{contract::teams::kOwnInstanceIds, own}, {contract::teams::kFriendId, friendId}}},
                {contract::teams::kMode, mode}};
    }
    // The record travels as JSON text inside the JSON parameter, so the function has to parse it a
    // second time. That is why a test can send a broken record in a valid parameter.
    static Json Record(const Json& record) { return {{contract::member_lists::kRecord, record.dump()}}; }
    // The id 0 is for decks not created yet, as the create function assigns the id. A save passes
    // the id of an existing deck.
    Json Deck(const std::string& fighter, std::vector<std::string> cards, int id = 0) const {
        return {{"id", id}, {"name", "Main"}, {"fighter", fighter}, {"active", true}, {"cards", cards}};
    }

    std::string kaito, mira, card10, card11, stranger, theirs;
};

TEST_F(TeamFunctionsTest, TeamsAreSavedPerModeAndReleasedOneOrAll) {
    // Before the first save the modes are an empty object, not null and not absent.
    EXPECT_EQ(answer(contract::load_chain::kTeams), (Json{{"modes", Json::object()}}));
    const Json challenge = answer(contract::teams::kSaveFunction, Save(1, {kaito}));
    EXPECT_FALSE(challenge["guid"].get<std::string>().empty());
    EXPECT_EQ(challenge["playerTeam"]["attackers"][0]["instanceid"], kaito);
    // The team holds a copy of the fighter's info, not only its instance id.
    EXPECT_EQ(challenge["playerTeam"]["attackers"][0]["characterInfo"]["health"]["hp"], 900);
    EXPECT_FALSE(challenge.contains("friendTeam"));

    answer(contract::teams::kSaveFunction, Save(0, {mira}, "friend-1"));
    // A team of a friend alone is accepted here. The same empty list without a friend is refused
    // in the next test.
    answer(contract::teams::kSaveFunction, Save(2, {}, "friend-1"));
    Json modes = answer(contract::load_chain::kTeams)["modes"];
    // One team for each of the modes 1, 0 and 2 saved above. The keys are the mode numbers as
    // text.
    EXPECT_EQ(modes.size(), 3u);
    EXPECT_EQ(modes["0"]["friendTeam"]["attackers"].size(), 1u);
    EXPECT_EQ(modes["0"]["friendTeam"]["playerId"], "friend-1");

    // Releases only the team of mode 1. The team of mode 0 has to outlive it, until the reset of
    // all.
    answer(contract::teams::kResetFunction, {{contract::teams::kMode, 1}});
    modes = answer(contract::load_chain::kTeams)["modes"];
    EXPECT_FALSE(modes.contains("1"));
    EXPECT_TRUE(modes.contains("0"));
    answer(contract::teams::kResetAllFunction);
    EXPECT_TRUE(answer(contract::load_chain::kTeams)["modes"].empty());
}

TEST_F(TeamFunctionsTest, ASaveReachesOnlyThePlayersOwnFightersAndOneKnownFriend) {
    // This team is needed twice below: it makes kaito taken for the case that saves him in mode 0,
    // and it is the one team still counted at the end.
    answer(contract::teams::kSaveFunction, Save(1, {kaito}));
    // Items or friends the player has no right to give AccessDenied, while a request that is wrong
    // in itself gives InvalidParameter. Modes 0, 1 and 2 are accepted in the test above, so 3 is
    // the first number past them.
    const std::vector<std::pair<Json, std::string>> refused = {
        {Save(0, {theirs}), "AccessDenied"},            // another player's fighter
        {Save(0, {card10}), "AccessDenied"},            // a card is no fighter
        {Save(0, {"' OR 1=1 --"}), "AccessDenied"},     // an id that names nothing
        {Save(0, {mira, mira}), "InvalidParameter"},    // one fighter twice
        {Save(0, {kaito}), "InvalidParameter"},         // already in the challenge team
        {Save(0, {mira}, "stranger"), "AccessDenied"},  // no fighter lent by that player
        {Save(0, {mira}, player), "AccessDenied"},      // the player is no friend of itself
        {Save(3, {mira}), "InvalidParameter"},
        {Save(0, {}), "InvalidParameter"},
        {Json{{contract::teams::kMode, 0}}, "InvalidParameter"},
        {Json::array(), "InvalidParameter"},
    };
    for (const auto& [parameter, error] : refused)
        EXPECT_EQ(errorOf(contract::teams::kSaveFunction, parameter), error) << parameter.dump();
    // Nothing refused was stored.
    EXPECT_EQ(answer(contract::load_chain::kTeams)["modes"].size(), 1u);
}

TEST_F(TeamFunctionsTest, DecksAreCreatedWithIdAndGuidAndHoldOnlyOwnCards) {
    const Json first =
        answer(contract::member_lists::kCreateFunction, Record(Deck(kaito, {card10, card11, card10})));
    // The id sent was 0. The function replaces it and counts up, so the next deck gets 2.
    EXPECT_EQ(first["id"], 1);
    EXPECT_FALSE(first["guid"].get<std::string>().empty());
    // A card named twice is kept once, at its first place: 10, 11, 10 becomes 10, 11.
    EXPECT_EQ(first["cards"], (Json::array({card10, card11})));
    const Json second = answer(contract::member_lists::kCreateFunction, Record(Deck(kaito, {})));
    EXPECT_EQ(second["id"], 2);
    EXPECT_NE(second["guid"], first["guid"]);

    EXPECT_EQ(errorOf(contract::member_lists::kCreateFunction, Record(Deck(theirs, {}))), "AccessDenied");
    EXPECT_EQ(errorOf(contract::member_lists::kCreateFunction, Record(Deck(kaito, {theirs}))),
              "AccessDenied");
    // The player owns mira, but she is a fighter, so owning an item is not enough to put it into a
    // deck.
    EXPECT_EQ(errorOf(contract::member_lists::kCreateFunction, Record(Deck(kaito, {mira}))), "AccessDenied");
    // The record here is a lone opening brace, so the outer parameter parses and the text inside
    // it does not.
    EXPECT_EQ(errorOf(contract::member_lists::kCreateFunction, {{contract::member_lists::kRecord, "{"}}),
              "InvalidParameter");

    // A team copy's deck names the cards by catalog item id.
    const Json team = answer(contract::teams::kSaveFunction, Save(0, {kaito}));
    // The deck was stored with instance ids and the team shows card_10 and card_11, so the ids are
    // translated when the team copy is made. The first deck of kaito is the one with the cards.
    EXPECT_EQ(team.at("playerTeam").at("attackers").at(0).at("decks").at(0).at("cards"),
              (Json::array({"card_10", "card_11"})));
}

TEST_F(TeamFunctionsTest, ASaveOfDecksReplacesTheFightersListAndRefusesUnknownIds) {
    answer(contract::member_lists::kCreateFunction, Record(Deck(kaito, {card10})));
    answer(contract::member_lists::kCreateFunction, Record(Deck(kaito, {})));
    answer(contract::member_lists::kCreateFunction, Record(Deck(mira, {})));
    // At this point kaito has decks 1 and 2 and mira has deck 3. Saving a list with only deck 2
    // drops deck 1, since the list replaces all of kaito's decks, and leaves mira's alone.
    answer(contract::member_lists::kSaveFunction, Record(Json::array({Deck(kaito, {card11}, 2)})));
    const Json decks = answer(contract::load_chain::kMemberLists)["decks"];
    ASSERT_EQ(decks.size(), 2u);
    // The saved decks now come after those of the other fighters, so mira's deck 3 is first and
    // kaito's deck 2 second.
    EXPECT_EQ(decks[0]["fighter"], mira);
    EXPECT_EQ(decks[1]["id"], 2);
    EXPECT_EQ(decks[1]["cards"], Json::array({card11}));

    EXPECT_EQ(errorOf(contract::member_lists::kSaveFunction, Record(Json::array({Deck(kaito, {}, 7)}))),
              "InvalidParameter");
    // Both ids exist and each is paired with its own fighter, so what is refused is the mix: one
    // save covers the decks of one fighter.
    EXPECT_EQ(errorOf(contract::member_lists::kSaveFunction,
                      Record(Json::array({Deck(kaito, {}, 2), Deck(mira, {}, 3)}))),
              "InvalidParameter");
    EXPECT_EQ(errorOf(contract::member_lists::kSaveFunction, Record(Json::array({Deck(theirs, {}, 2)}))),
              "AccessDenied");
    // Compared with the list read before the refused calls, so a partly applied save would show
    // here.
    EXPECT_EQ(answer(contract::load_chain::kMemberLists)["decks"], decks);
}

TEST_F(TeamFunctionsTest, ALevelUpIsStoredAndShowsInTheFighterStates) {
    const Json state = answer(contract::level_up::kFunction, {{contract::level_up::kInstanceId, kaito}});
    // Each call raises the level by one: 5 here and 6 after the second call below.
    EXPECT_EQ(state["progression"], (Json{{"level", 5}, {"skillPoints", 4}}));
    // The maximum health grows with the level, by kHpPerLevel for this one step.
    EXPECT_EQ(state["cachedInfo"]["maxHp"], 1000 + FighterProgressFunctions::kHpPerLevel);
    // Reads the states through another function, which shows that the new level was stored and not
    // just answered. The level of mira must not move.
    const Json states = answer(contract::load_chain::kFighterStates);
    EXPECT_EQ(states[kaito]["progression"]["level"], 5);
    EXPECT_EQ(states[mira]["progression"]["level"], 2);
    EXPECT_EQ(answer(contract::level_up::kFunction,
                     {{contract::level_up::kInstanceId, kaito}})["progression"]["level"],
              6);

    EXPECT_EQ(errorOf(contract::level_up::kFunction, {{contract::level_up::kInstanceId, theirs}}),
              "AccessDenied");
    // The card belongs to the player but is no fighter, so it is refused in the same way as a
    // foreign fighter.
    EXPECT_EQ(errorOf(contract::level_up::kFunction, {{contract::level_up::kInstanceId, card10}}),
              "AccessDenied");
    EXPECT_EQ(errorOf(contract::level_up::kFunction, Json::object()), "InvalidParameter");
}

TEST_F(TeamFunctionsTest, TheStoryProgressIsTheWorldsUntilThePlayerHasItsOwn) {
    // The new player has stored no progress of its own, so the answer comes from the title's world
    // data.
    const Json progress = answer(contract::load_chain::kStoryProgress);
    EXPECT_EQ(progress["activeChapter"], 301);
    EXPECT_EQ(progress["chapters"].size(), 4u);
}

}  // namespace
