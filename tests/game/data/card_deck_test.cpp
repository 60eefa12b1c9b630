/*
 * Checks how a deck takes, drops, fills up and scores its cards, and how card models are made from
 * definitions, ids and inventory items. The fixture puts parameters and table rows into the shared
 * master data store, so a test adds its rows before it uses a deck. Filling up takes the fighter's
 * own cards if there are any and otherwise draws from the whole table, which needs a random source
 * in the service locator.
 */
#include "game/data/card_deck.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/inventory_item.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_card_model.h"
#include "game/framework/random_source.h"
#include "game/framework/service_locator.h"
#include "tests/game/data/fighter_data_fixture.h"

namespace {

using platform::Ref;

class CardDeckTest : public FighterDataTest {
protected:
    CardDeckTest() {
        // The limit that the add and fill-up tests count against.
        SetParameter(CardDeck::kDeckSizeParameter, 8.0f);
        SetParameter(OwnedCardModel::kPowerParameter, 10.9f);
    }

    using FighterDataTest::AddFighter;
    // Adds a fighter with a chosen key. Declaring it here would hide the base fixture's function
    // of the same name, so the using line above brings that one back as an overload.
    static void AddFighter(int id, const std::string& key) {
        FighterRow row;
        row.id = id;
        row.key = key;
        row.fighterClass = "Striker";
        Store().Fighters.Set(id, std::make_shared<FighterDefinition>(row));
    }
};

TEST_F(CardDeckTest, AFullDeckTakesNoMoreCards) {
    const std::shared_ptr<CardDefinition> definition = AddCard(1, 0);
    CardDeck deck;
    for (int i = 0; i < 8; ++i) deck.AddCard(OwnedCardModel::New(definition));
    ASSERT_EQ(deck.get_Cards().size(), 8u);
    // The ninth card is dropped without an exception.
    deck.AddCard(OwnedCardModel::New(definition));
    EXPECT_EQ(deck.get_Cards().size(), 8u);
}

TEST_F(CardDeckTest, CardsAreTestedByObjectNotById) {
    const std::shared_ptr<CardDefinition> definition = AddCard(1, 0);
    const Ref<OwnedCardModel> first = OwnedCardModel::New(definition);
    const Ref<OwnedCardModel> second = OwnedCardModel::New(definition);
    CardDeck deck;
    // Three are given and two kept: first is the same object twice, while second has the same card
    // id but is another object.
    deck.AddCards({first, second, first});
    EXPECT_EQ(deck.get_Cards().size(), 2u);
    EXPECT_TRUE(deck.RemoveCard(first));
    EXPECT_FALSE(deck.RemoveCard(first));
    EXPECT_TRUE(deck.Contains(second));
}

TEST_F(CardDeckTest, FillUpTakesTheFightersCardsInTableOrder) {
    AddFighter(1001, "hero");
    AddCard(1, 1001);
    AddCard(2, 1002);
    AddCard(3, 1001);
    ServiceLocator::Register(std::make_shared<RandomSource>(1));
    CardDeck deck;
    // The key leads through the fighter table to id 1001, which cards 1 and 3 carry.
    deck.set_FighterKey("hero");
    deck.FillToDeckSize();
    // Two cards match, and the deck stays at two of eight. It is not topped up with card 2, which
    // belongs to another fighter.
    ASSERT_EQ(deck.get_Cards().size(), 2u);
    EXPECT_EQ(deck.get_Cards()[0]->CardId, "1");
    EXPECT_EQ(deck.get_Cards()[1]->CardId, "3");
}

TEST_F(CardDeckTest, FillUpWithoutFighterCardsDrawsFromTheWholeTable) {
    AddCard(1, 1001);
    AddCard(2, 1002);
    ServiceLocator::Register(std::make_shared<RandomSource>(1));
    CardDeck deck;
    deck.set_FighterKey("nobody");
    deck.FillToDeckSize();
    // Eight cards out of a table of two, so a definition can be drawn more than once.
    EXPECT_EQ(deck.get_Cards().size(), 8u);
    // Without the random service the fill-up cannot draw.
    ServiceLocator::Clear();
    CardDeck other;
    EXPECT_THROW(other.FillToDeckSize(), std::runtime_error);
}

TEST_F(CardDeckTest, CardUsedReachesTheListenersForTheFirstMatchingCard) {
    // The last argument is the number RaiseCardUsed looks for. b and c share 71, and b comes first
    // in the deck.
    const Ref<OwnedCardModel> a = OwnedCardModel::New(AddCard(1, 0, 0, 70));
    const Ref<OwnedCardModel> b = OwnedCardModel::New(AddCard(2, 0, 0, 71));
    const Ref<OwnedCardModel> c = OwnedCardModel::New(AddCard(3, 0, 0, 71));
    CardDeck deck;
    deck.AddCards({a, b, c});
    std::vector<OwnedCardModel*> used;
    const CardDeck::CardUsedHandler handler = [&](CardDeck& from, const Ref<OwnedCardModel>& card) {
        EXPECT_EQ(&from, &deck);
        used.push_back(card.get());
    };
    // The listener list is static and shared by all decks. The handler refers to locals of this
    // test, so it has to be removed before they go.
    CardDeck::add_CardUsed(handler);
    deck.RaiseCardUsed(71);
    // No card has 99, so nobody is called. 70 does match a, but is raised after the handler was
    // removed, which leaves b as the only entry.
    deck.RaiseCardUsed(99);
    CardDeck::remove_CardUsed(handler);
    deck.RaiseCardUsed(70);
    EXPECT_EQ(used, (std::vector<OwnedCardModel*>{b.get()}));
}

struct PowerCase {
    int rarity;
    int level;
    int power;
};

class CardPowerTest : public CardDeckTest, public ::testing::WithParamInterface<PowerCase> {};

// In these cases the grade is the rarity plus one, and a level below 1 counts as 1. Rarity 2 at
// level 3 gives 10 * 3 * 3 = 90, and rarity 1 at level -4 gives 10 * 2 * 1 = 20.
TEST_P(CardPowerTest, ParameterTimesGradeTimesLevel) {
    const Ref<OwnedCardModel> card = OwnedCardModel::New(AddCard(1, 0, GetParam().rarity));
    card->Level = GetParam().level;
    EXPECT_EQ(card->GetPower(), GetParam().power);
    CardDeck deck;
    deck.AddCards({card, OwnedCardModel::New(AddCard(2, 0, 0))});
    // The deck adds up its cards. The second one has rarity 0 and the default level and is worth
    // 10.
    EXPECT_EQ(deck.GetPower(), GetParam().power + 10);
}

// The parameter 10.9 counts as 10.
INSTANTIATE_TEST_SUITE_P(Levels, CardPowerTest,
                         ::testing::Values(PowerCase{0, 0, 10}, PowerCase{0, 1, 10}, PowerCase{2, 3, 90},
                                           PowerCase{1, -4, 20}));

TEST_F(CardDeckTest, CardModelsComeFromKnownCardsOnly) {
    AddCard(5, 0);
    EXPECT_FALSE(OwnedCardModel::Create(6));
    const Ref<OwnedCardModel> card = OwnedCardModel::Create(5);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->get_CardId(), 5);

    InventoryItem item("inst-1", std::make_shared<CatalogItemDef>());
    auto definition = std::make_shared<CatalogItemDef>();
    definition->ItemId = "card_item";
    // The card id is a string inside the JSON text. It is read as card 5, while the model keeps
    // the item's own id in ItemId.
    definition->CustomData = R"({"metadataId":"5"})";
    item.Definition = definition;
    const Ref<OwnedCardModel> fromItem = OwnedCardModel::FromInventoryItem(item);
    ASSERT_TRUE(fromItem);
    EXPECT_EQ(fromItem->ItemId, "card_item");
    // The item shares this definition, so the change reaches it. Text that is no number gives an
    // empty reference, not an exception.
    definition->CustomData = R"({"metadataId":"five"})";
    EXPECT_FALSE(OwnedCardModel::FromInventoryItem(item));
}

}  // namespace
