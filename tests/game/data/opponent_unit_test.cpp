// The computer-controlled opponents of story nodes and live-event fights: the fighter with the fight's
// HP bonus, deck preset and mastery preset.
#include "game/data/opponent_unit.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/data/live_event_model.h"
#include "game/data/story_node.h"
#include "tests/game/data/fighter_data_fixture.h"

namespace {

class OpponentUnitTest : public FighterDataTest {
protected:
    OpponentUnitTest() {
        AddRarity(2);
        AddFighter(1001, 2, 100);
        AddCard(10, 1001);
        AddCard(11, 1001);
        DeckPresetRow deck;
        deck.id = 3;
        deck.card1 = 10;
        deck.card2 = 11;
        Store().DeckPresets.Set(3, std::make_shared<DeckPresetDefinition>(deck));
        // Preset decks keep the deck's own rules, the deck size among them.
        Store().GameParameters.Set(
            CardDeck::kDeckSizeParameter,
            std::make_shared<MasterParam<float>>(CardDeck::kDeckSizeParameter, std::vector<float>{8.0f}));
        AddFlatMastery(7, 2);
        AddMasteryPreset(4, {"7"});
    }

    // A fight row naming fighter 1001 with deck preset 3, mastery preset 4 and an HP bonus of 25.
    template <class Row>
    static Row WithPresets() {
        Row row;
        row.opponentFighterId = 1001;
        row.deckPresetId = 3;
        row.masteryPresetId = 4;
        row.hpBonus = 25;
        return row;
    }

    // Base HP 100 and a bonus of 25: 125 now and at most; the preset's two cards in its active deck.
    static void ExpectPresetOpponent(const std::shared_ptr<OwnedUnitModel>& opponent) {
        ASSERT_TRUE(opponent);
        EXPECT_EQ(opponent->get_Kind(), OwnedUnitModel::Opponent);
        EXPECT_EQ(opponent->get_FighterId(), 1001);
        EXPECT_EQ(opponent->get_Hp(), 125);
        EXPECT_EQ(opponent->get_MaxHp(), 125);
        const auto deck = opponent->GetActiveDeck();
        ASSERT_TRUE(deck);
        EXPECT_EQ(deck->get_Cards().size(), 2u);
        ASSERT_TRUE(opponent->FindMastery(7));
        EXPECT_EQ(opponent->FindMastery(7)->Count, 1);
    }
};

TEST_F(OpponentUnitTest, AStoryNodesOpponentCarriesItsPresets) {
    auto row = WithPresets<StoryNodeRow>();
    row.nodeId = 1;
    StoryNode node(std::make_shared<StoryNodeDefinition>(row));
    node.set_OpponentFighterId(1001);
    node.BuildOpponent(Store());
    ExpectPresetOpponent(node.get_Opponent());
}

TEST_F(OpponentUnitTest, ALiveEventFightsOpponentCarriesItsPresets) {
    auto row = WithPresets<LiveEventFightRow>();
    row.id = 700;
    row.eventId = 7;
    LiveEventModel event(LiveEventRecord{"ev", 7, "2026-12-27T10:00:00Z", "2026-12-28T10:00:00Z"},
                         std::make_shared<LiveEventDefinition>(LiveEventRow{}));
    event.AddFight(std::make_shared<LiveEventFightDefinition>(row));
    ASSERT_EQ(event.Fights.size(), 1u);
    ExpectPresetOpponent(event.Fights[0]->Opponent);
}

TEST_F(OpponentUnitTest, NoPresetsGiveTheFighterAtItsBaseAndNoDefinitionNoOpponent) {
    const auto plain = OpponentUnit::Create(Store().Fighters[1001], 0, 0, 0);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->get_MaxHp(), 100);
    EXPECT_TRUE(plain->Decks.empty());
    EXPECT_FALSE(OpponentUnit::Create(nullptr, 3, 4, 25));
}

}  // namespace
