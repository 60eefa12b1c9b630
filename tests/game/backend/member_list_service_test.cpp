// The member-list service: loading the deck records, building a fighter's decks of its owned cards,
// creating and saving records, and decks from presets.
#include "game/backend/services/member_list_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/deck_preset_definition.h"
#include "tests/game/backend/scripted_key_value_service.h"
#include "tests/game/backend/team_story_fixture.h"

namespace {

using Json = nlohmann::ordered_json;

// Works on a scripted transport that answers by function name and records the parameters sent.
// Answers arrive within the call unless the transport is told to hold them, so tests can check
// results without running frames.
class MemberListServiceTest : public TeamStoryTest {
protected:
    MemberListServiceTest() { lists.Init(transport, keyValues); }

    static Json Deck(int id, const std::string& fighter, std::vector<std::string> cards,
                     bool active = false) {
        return {{"guid", "g" + std::to_string(id)},
                {"id", id},
                {"name", "deck " + std::to_string(id)},
                {"fighter", fighter},
                {"active", active},
                {"cards", cards}};
    }
    // Sets the answer for the load function, then loads. The counter and the errors add up over
    // all loads of a test, so a test that checks single loads clears the errors in between.
    void Load(const Json& answer) {
        transport.answers[MemberListService::kLoadFunction] = answer.dump();
        lists.LoadMemberLists([this] { ++loaded; }, [this](const std::string& e) { errors.push_back(e); });
    }
    // An owned card of the card table's id, from the inventory item of that instance id.
    platform::Ref<OwnedCardModel> Card(int id, const std::string& instanceId) {
        platform::Ref<OwnedCardModel> card = OwnedCardModel::Create(id);
        card->set_Data(std::make_shared<InventoryItem>(instanceId));
        return card;
    }
    std::shared_ptr<CardDeck> LocalDeck(int id, const std::string& name, bool active,
                                        MemberListService::CardPool cards) {
        auto deck = std::make_shared<CardDeck>(id, name, active, "");
        for (const auto& card : cards) deck->AddCard(card);
        return deck;
    }

    // Declared before the service that is given it in Init, so it is destroyed after that service.
    ScriptedKeyValueService keyValues;
    MemberListService lists;
    int loaded = 0;
    std::vector<std::string> errors;
};

TEST_F(MemberListServiceTest, ASecondLoadWhileOneIsInFlightIsRefusedWithTheBusyText) {
    // Holding the answer keeps the first load open while the second is asked for.
    transport.hold = true;
    Load({{"decks", Json::array()}});
    Load({{"decks", Json::array()}});
    EXPECT_EQ(transport.Count(MemberListService::kLoadFunction), 1);
    EXPECT_EQ(errors, std::vector<std::string>{MemberListService::kLoadInFlight});
    transport.ReleaseHeld();
    EXPECT_EQ(loaded, 1);
    // An empty deck array is a valid answer: the records count as loaded although no fighter has
    // any.
    EXPECT_FALSE(lists.HasMemberLists("f"));
    EXPECT_TRUE(lists.get_Records().has_value());
}

TEST_F(MemberListServiceTest, AnAnswerWithoutDecksReachesOnErrorAndTheNextLoadIsSent) {
    Load({{"decks", {Deck(1, "f", {})}}});
    // The decks are missing, null or a string. Each must end in onError and leave the records of
    // the first load in place.
    for (const Json& bad : {Json::object(), Json{{"decks", nullptr}}, Json{{"decks", "x"}}}) {
        Load(bad);
        ASSERT_EQ(errors.size(), 1u) << bad.dump();
        EXPECT_NE(errors.back().find(MemberListService::kNoDecks), std::string::npos);
        errors.clear();
        EXPECT_TRUE(lists.HasMemberLists("f"));  // the records are kept
    }
    // Would be refused as busy if a bad answer left the load marked as in flight. The five
    // requests are one good, three bad and this one; the two good ones make loaded 2.
    Load({{"decks", Json::array()}});
    EXPECT_EQ(transport.Count(MemberListService::kLoadFunction), 5);
    EXPECT_EQ(loaded, 2);
}

TEST_F(MemberListServiceTest, DecksAreBuiltOfTheOwnedCardsTheRecordListsInOrder) {
    SetDeckSize(2);
    Load(
        {{"decks",
          {Deck(4, "f", {"c-11", "c-gone", "c-10", "c-12"}, true), Deck(7, "f", {}), Deck(9, "other", {})}}});
    // The pool is in a different order from the record, so the cards' order in the deck can only
    // come from the record.
    const MemberListService::CardPool pool{Card(10, "c-10"), Card(11, "c-11"), Card(12, "c-12")};
    const auto decks = lists.GetMemberLists("f", "hero", pool);
    ASSERT_TRUE(decks.has_value());
    // Fighter f has records 4 and 7; record 9 belongs to the other fighter. Record 7 lists no
    // cards and still gives a deck.
    ASSERT_EQ(decks->size(), 2u);
    const CardDeck& first = *(*decks)[0];
    EXPECT_EQ(first.get_DeckId(), 4);
    EXPECT_EQ(first.get_Guid(), "g4");
    EXPECT_TRUE(first.get_IsActive());
    EXPECT_EQ(first.get_FighterKey(), "hero");
    EXPECT_EQ(first.get_FighterInstanceId(), "f");
    // The card no longer owned is left out; the deck size keeps the first two.
    EXPECT_EQ(first.GetCardInstanceIds(), (std::vector<std::string>{"c-11", "c-10"}));
    // A fighter without records gives no list at all, which differs from an empty one, and an
    // unknown deck id gives no deck.
    EXPECT_FALSE(lists.GetMemberLists("nobody", "x", pool));
    EXPECT_FALSE(lists.BuildCardDeck("f", "hero", 5, pool));
    EXPECT_EQ(lists.FindMemberListRecord("f", 7)->id, 7);
    EXPECT_EQ(lists.FindMemberListRecord("nobody", 7), nullptr);
}

// decks are the ids of the local decks handed in, saved the ids of the records that must be sent.
struct UpdateCase {
    const char* name;
    std::vector<int> decks;
    std::vector<int> saved;
};

class UpdateMemberListsTest : public MemberListServiceTest,
                              public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(UpdateMemberListsTest, VisitsEveryRecordOnceAndSavesThoseWithADeck) {
    Load({{"decks", {Deck(4, "f", {}), Deck(7, "f", {}), Deck(9, "f", {}), Deck(2, "other", {})}}});
    MemberListService::DeckList decks;
    // The name and the card's instance id are derived from the deck id, so a record paired with
    // the wrong deck shows up in the checks below.
    for (const int id : GetParam().decks)
        decks.push_back(
            LocalDeck(id, "new " + std::to_string(id), id == 9, {Card(10, "c-" + std::to_string(id))}));
    // Deck 50 has no record, so it must be ignored and not create one.
    decks.push_back(LocalDeck(50, "unknown", false, {}));
    bool saved = false;
    lists.UpdateMemberLists(
        "f", decks, [&] { saved = true; }, nullptr);
    ASSERT_TRUE(saved);
    // The records travel as JSON text inside one member of the parameters, so they have to be
    // parsed a second time.
    const Json sent =
        Json::parse(transport.parameters.back()[MemberListService::kRecordMember].get<std::string>());
    std::vector<int> ids;
    for (const Json& record : sent) {
        ids.push_back(record["id"]);
        EXPECT_EQ(record["name"], "new " + std::to_string(ids.back()));
        EXPECT_EQ(record["active"], ids.back() == 9);
        EXPECT_EQ(record["cards"], Json::array({"c-" + std::to_string(ids.back())}));
    }
    EXPECT_EQ(ids, GetParam().saved);
    // Records without a deck are dropped from the local list as well as from the save, so a caller
    // must pass every deck it wants to keep. Other fighters' records are not touched.
    EXPECT_EQ(lists.get_Records()->at("f").size(), GetParam().saved.size());
    EXPECT_TRUE(lists.HasMemberLists("other"));
}

// With only deck 9 passed, the neighbouring records 4 and 7 both go. A walk that steps over the
// next record after a removal would miss 7.
INSTANTIATE_TEST_SUITE_P(Decks, UpdateMemberListsTest,
                         ::testing::Values(UpdateCase{"SevenAndNine", {7, 9}, {7, 9}},
                                           UpdateCase{"NineAlone", {9}, {9}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The load succeeded but brought nothing for this fighter, so the update ends in onError without a
// save request.
TEST_F(MemberListServiceTest, UpdatingAFighterWithoutRecordsSendsNothing) {
    Load({{"decks", Json::array()}});
    lists.UpdateMemberLists("f", {}, nullptr, [this](const std::string& e) { errors.push_back(e); });
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("f"), std::string::npos);
    EXPECT_EQ(transport.Count(MemberListService::kSaveFunction), 0);
}

TEST_F(MemberListServiceTest, CreatingKeepsTheServersIdGuidAndCards) {
    // Nothing has been loaded yet, so creating is refused before a request is sent.
    lists.CreateMemberList("f", CardDeck("x"), nullptr,
                           [this](const std::string& e) { errors.push_back(e); });
    EXPECT_EQ(errors, std::vector<std::string>{MemberListService::kNotLoaded});
    EXPECT_TRUE(transport.sent.empty());

    Load({{"decks", Json::array()}});
    // The answer differs from the local deck on purpose: id 12 instead of 0, another name, and one
    // card instead of two. That shows which side each field of the stored record comes from.
    transport.answers[MemberListService::kCreateFunction] = Deck(12, "f", {"c-10"}, true).dump();
    int created = 0;
    lists.CreateMemberList(
        "f", *LocalDeck(0, "Fresh", true, {Card(10, "c-10"), Card(11, "c-11")}),
        [&](int id) { created = id; }, nullptr);
    EXPECT_EQ(created, 12);
    const Json sent =
        Json::parse(transport.parameters.back()[MemberListService::kRecordMember].get<std::string>());
    EXPECT_EQ(sent["id"], 0);
    EXPECT_EQ(sent["active"], true);
    EXPECT_EQ(sent["cards"], (Json::array({"c-10", "c-11"})));
    const DeckRecord* record = lists.FindMemberListRecord("f", 12);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->guid, "g12");
    // The name comes from the local deck, as the answer said "deck 12"; the id, the guid and the
    // cards come from the answer.
    EXPECT_EQ(record->name, "Fresh");
    EXPECT_EQ(record->cards, std::vector<std::string>{"c-10"});
}

// Card ids that the card table lacks are left out. An unknown preset or a null list gives an empty
// deck, not a null one, so callers can read the cards directly.
TEST_F(MemberListServiceTest, PresetsAndCardIdListsKeepTheCardsTheTableKnows) {
    DeckPresetRow row;
    row.id = 3;
    row.card1 = 10;
    row.card2 = 99;
    row.card3 = 12;
    MasterDataStore::Instance().DeckPresets.Set(3, std::make_shared<DeckPresetDefinition>(row));
    const auto preset = MemberListService::BuildDeckFromPreset(3);
    ASSERT_GE(preset->get_Cards().size(), 2u);
    EXPECT_TRUE(MemberListService::BuildDeckFromPreset(4)->get_Cards().empty());
    const std::vector<std::int32_t> ids{11, 11, 98};
    // A repeated id is kept as a second card and 98 is dropped, so three ids give two cards.
    EXPECT_EQ(MemberListService::BuildDeckFromCardIds(&ids)->get_Cards().size(),
              2u);  // two models of card 11
    EXPECT_TRUE(MemberListService::BuildDeckFromCardIds(nullptr)->get_Cards().empty());
}

}  // namespace
