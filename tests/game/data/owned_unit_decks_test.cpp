// The fighter's decks, power and portraits.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/backend/analytics_reports.h"
#include "game/backend/analytics_tracker.h"
#include "tests/game/backend/analytics_test_services.h"
#include "game/data/card_item.h"
#include "game/data/inventory_index.h"
#include "game/backend/playfab/item_catalog.h"
#include "game/data/fighter_record.h"
#include "game/backend/services/member_list_service.h"
#include "game/data/fighter_auto_source.h"
#include "game/data/owned_unit_model.h"
#include "platform/core/runtime.h"
#include "tests/game/data/fighter_data_fixture.h"

namespace {

using platform::Ref;

// Answers every save at once, as the test chose.
class FakeMemberList : public MemberListService {
public:
    // Notes whose decks were asked for and how many cards the pool held, then hands back what the
    // test put in built. LoadDecks has to fill the card pool before this call, or poolSize would
    // not show the cards it kept.
    std::optional<DeckList> GetMemberLists(const std::string& instanceId, const std::string&,
                                           const CardPool& cardPool) override {
        builtFor = instanceId;
        poolSize = cardPool.size();
        return built;
    }
    // Runs exactly one of the two callbacks before it returns, so a test can check counters and
    // messages straight after the call that saves. Nothing is kept of the decks but their number.
    void UpdateMemberLists(const std::string& instanceId, const DeckList& decks, SuccessAction onSuccess,
                           ErrorAction onError) override {
        ++saves;
        savedFor = instanceId;
        savedCount = decks.size();
        // An empty failWith means success; any other text is passed on as the error message.
        if (failWith.empty()) {
            onSuccess();
        } else {
            onError(failWith);
        }
    }

    // Empty until a test sets it, so a load without that step gets no deck list from the service.
    std::optional<DeckList> built;
    std::string builtFor;
    std::size_t poolSize = 0;
    // Counts attempts, failed ones included. A test that expects 0 therefore proves that the model
    // gave up before it reached the service.
    int saves = 0;
    std::string savedFor;
    std::size_t savedCount = 0;
    std::string failWith;
};

// Counts the fighters it prepares; hands out no controller.
class CountingAutoSource : public Service, public FighterAutoSource {
public:
    // The null result is enough here: the tests look only at who was prepared, how often, and
    // whether the listener was told.
    std::shared_ptr<FighterAutoController> PrepareController(const OwnedUnitModel& fighter) override {
        prepared.push_back(fighter.get_FighterId());
        return nullptr;
    }
    std::vector<int> prepared;
};

// Also the base of the power and portrait fixtures below, so what the constructor registers is in
// place for them too.
class OwnedUnitDecksTest : public FighterDataTest {
protected:
    // A fighter whose rarity has no row cannot be constructed, so the rows 0 to 4 come first. The
    // deck size of 8 leaves room for the few cards the tests add.
    OwnedUnitDecksTest() {
        for (int rarity = 0; rarity <= 4; ++rarity) AddRarity(rarity);
        SetParameter(CardDeck::kDeckSizeParameter, 8.0f);
        memberList = ServiceLocator::Register(std::make_shared<FakeMemberList>());
    }

    // Goes through CreateOwned with an inventory item, unlike the tests that call the constructor
    // directly. The item's id "fighter-1" is the instance id under which the decks are loaded and
    // saved.
    std::shared_ptr<OwnedUnitModel> OwnFighter(int rarity = 2) {
        auto item = std::make_shared<InventoryItem>("fighter-1");
        return OwnedUnitModel::CreateOwned(AddFighter(1001, rarity, 100), item);
    }
    // The guid follows from the id, deck 2 having "g2", which lets a test recognise a deck in the
    // reported analytics.
    static std::shared_ptr<CardDeck> Deck(int id, const std::string& name, bool active) {
        return std::make_shared<CardDeck>(id, name, active, "g" + std::to_string(id));
    }
    // Flags in deck order, so one comparison shows both which deck is active and that no second
    // one is.
    static std::vector<bool> ActiveFlags(const OwnedUnitModel& unit) {
        std::vector<bool> flags;
        for (const auto& deck : unit.Decks) flags.push_back(deck->get_IsActive());
        return flags;
    }

    // The same object the service locator hands to the model, kept here to set its answers and
    // read its counters.
    std::shared_ptr<FakeMemberList> memberList;
    int successes = 0;
    std::vector<std::string> errors;
    // Both callbacks capture the fixture and so must not run after it is gone. The fake service
    // answers within the call, which keeps them inside the test's lifetime.
    OwnedUnitModel::Callback onSuccess = [this] { ++successes; };
    OwnedUnitModel::ErrorCallback onError = [this](const std::string& message) { errors.push_back(message); };
};

// --- Decks ---

TEST_F(OwnedUnitDecksTest, DeletingTheActiveDeckActivatesTheFirstLeftAndSavesOnce) {
    const auto unit = OwnFighter();
    unit->Decks = {Deck(1, "A", true), Deck(2, "B", false), Deck(3, "C", false)};
    // Removing A leaves B and C. B moves to index 0 and becomes active before the save, so the
    // service gets two decks in a single call and not one call for the removal and another for the
    // activation.
    unit->DeleteActiveDeck(onSuccess, onError);
    ASSERT_EQ(unit->Decks.size(), 2u);
    EXPECT_EQ(unit->Decks[0]->get_Name(), "B");
    EXPECT_EQ(ActiveFlags(*unit), (std::vector<bool>{true, false}));
    EXPECT_EQ(memberList->saves, 1);
    EXPECT_EQ(memberList->savedFor, "fighter-1");
    EXPECT_EQ(memberList->savedCount, 2u);
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(OwnedUnitDecksTest, TheOnlyDeckIsNotDeleted) {
    const auto unit = OwnFighter();
    unit->Decks = {Deck(1, "A", true)};
    // The refusal comes before any change: the deck stays, still active, and the error callback
    // alone runs.
    unit->DeleteActiveDeck(onSuccess, onError);
    EXPECT_EQ(unit->Decks.size(), 1u);
    EXPECT_TRUE(unit->Decks[0]->get_IsActive());
    EXPECT_EQ(errors, (std::vector<std::string>{OwnedUnitModel::kOnlyDeck}));
    EXPECT_EQ(memberList->saves, 0);
    EXPECT_EQ(successes, 0);
}

TEST_F(OwnedUnitDecksTest, DeletingWithoutAnActiveDeckFails) {
    const auto unit = OwnFighter();
    // Two decks, so the rule about the only deck does not apply and the missing active deck is
    // what stops the deletion.
    unit->Decks = {Deck(1, "A", false), Deck(2, "B", false)};
    unit->DeleteActiveDeck(onSuccess, onError);
    EXPECT_EQ(unit->Decks.size(), 2u);
    EXPECT_EQ(errors, (std::vector<std::string>{OwnedUnitModel::kNoActiveDeck}));
    EXPECT_EQ(memberList->saves, 0);
}

TEST_F(OwnedUnitDecksTest, SelectingTheOnlyActiveDeckRunsNothing) {
    const auto unit = OwnFighter();
    unit->Decks = {Deck(1, "A", true), Deck(2, "B", false)};
    // Neither callback runs when nothing would change, so a caller must not wait for one after
    // selecting the deck that is already active.
    unit->SelectDeck(*unit->Decks[0], onSuccess, onError);
    EXPECT_EQ(memberList->saves, 0);
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(OwnedUnitDecksTest, SelectingAnotherDeckSavesAnOwnFighterAndOnlyCallsBackForOthers) {
    const auto own = OwnFighter();
    own->Decks = {Deck(1, "A", true), Deck(2, "B", false)};
    // The old deck is switched off as the new one is switched on, which keeps a single active
    // deck, and the success callback comes by way of the save.
    own->SelectDeck(*own->Decks[1], onSuccess, onError);
    EXPECT_EQ(ActiveFlags(*own), (std::vector<bool>{false, true}));
    EXPECT_EQ(memberList->saves, 1);
    EXPECT_EQ(successes, 1);

    // For another player's fighter the flags move just the same, but the save count stays at 1
    // from the own fighter above while the success count still rises to 2.
    auto other = std::make_shared<OwnedUnitModel>(AddFighter(1002, 2, 100), OwnedUnitModel::OtherPlayers);
    other->Decks = {Deck(1, "A", true), Deck(2, "B", false)};
    other->SelectDeck(*other->Decks[1], onSuccess, onError);
    EXPECT_EQ(ActiveFlags(*other), (std::vector<bool>{false, true}));
    EXPECT_EQ(memberList->saves, 1);
    EXPECT_EQ(successes, 2);
}

TEST_F(OwnedUnitDecksTest, SavingFailsForOtherKindsWithoutAnItemAndWithTheServicesMessage) {
    // Three failures in the order SaveDecks can meet them: a kind that is not Own, an own fighter
    // without an inventory item, and a refusal by the service. Only the last gets as far as the
    // service, hence one save.
    auto opponent = std::make_shared<OwnedUnitModel>(AddFighter(1002, 2, 100), OwnedUnitModel::Opponent);
    opponent->SaveDecks(onSuccess, onError);
    auto bare = std::make_shared<OwnedUnitModel>(AddFighter(1003, 2, 100), OwnedUnitModel::Own);
    bare->SaveDecks(onSuccess, onError);
    memberList->failWith = "server said no";
    OwnFighter()->SaveDecks(onSuccess, onError);
    // The first message is the constant text with the kind's number appended, 1 for Opponent. The
    // service's own text arrives unaltered.
    EXPECT_EQ(errors, (std::vector<std::string>{std::string(OwnedUnitModel::kNotOwnDecks) + "1",
                                                OwnedUnitModel::kNoInstance, "server said no"}));
    EXPECT_EQ(memberList->saves, 1);
    EXPECT_EQ(successes, 0);
}

TEST_F(OwnedUnitDecksTest, ASuccessfulSaveReportsEveryDeck) {
    const auto tracker = std::make_unique<AnalyticsTracker>();
    // Registered as a plain pointer; the unique_ptr above remains the owner.
    ServiceLocator::Register(tracker.get());
    const AnalyticsTestServices analytics;
    const auto unit = OwnFighter();
    unit->Decks = {Deck(1, "A", true), Deck(2, "B", false)};
    unit->SaveDecks(onSuccess, onError);
    // One event for each deck, in deck order, so the second entry in the queue is the one that
    // carries deck 2's guid.
    ASSERT_EQ(tracker->Queue.size(), 2u);
    EXPECT_EQ(tracker->Queue[0]->EventName, AnalyticsReports::kMemberListEvent);
    EXPECT_NE(tracker->Queue[1]->Payload.find("\"DeckGuid\":\"g2\""), std::string::npos);
    EXPECT_EQ(successes, 1);
}

TEST_F(OwnedUnitDecksTest, TheActiveDeckIndexIsTheFirstDeckOfTheActiveName) {
    const auto unit = OwnFighter();
    // Without decks there is no index to give, and -1 says so.
    EXPECT_EQ(unit->GetActiveDeckIndex(), -1);
    // The active deck is the third, yet the answer is 1: the search goes by the active deck's
    // name, and the deck at index 1 is also called A. Decks that share a name cannot be told apart
    // by this index.
    unit->Decks = {Deck(1, "X", false), Deck(2, "A", false), Deck(3, "A", true)};
    EXPECT_EQ(unit->GetActiveDeckIndex(), 1);
}

TEST_F(OwnedUnitDecksTest, ADeckFromARecordKeepsItsIdentityAndTheKnownCards) {
    AddCard(10, 1001);
    AddCard(11, 1001);
    const auto unit = OwnFighter();
    FighterDeckRecord record;
    record.guid = "guid-1";
    record.id = 4;
    record.name = "Main";
    record.active = true;
    // Four ids go in and three cards come out, in the order given: 10, 11, 10. Card 99 has no row
    // and does not stop the ones after it.
    unit->AddDeckFromRecord({10, 99, 11, 10}, record);
    ASSERT_EQ(unit->Decks.size(), 1u);
    const CardDeck& deck = *unit->Decks[0];
    EXPECT_EQ(deck.get_Guid(), "guid-1");
    EXPECT_EQ(deck.get_DeckId(), 4);
    EXPECT_EQ(deck.get_Name(), "Main");
    EXPECT_TRUE(deck.get_IsActive());
    // The unknown id is skipped; the repeated id is a card model of its own and is accepted.
    ASSERT_EQ(deck.get_Cards().size(), 3u);
    EXPECT_EQ(deck.get_Cards()[2]->CardId, "10");
}

TEST_F(OwnedUnitDecksTest, LoadingDecksTakesTheKnownCardItemsAndTheServicesDecks) {
    AddCard(10, 1001);
    InventoryIndex index;
    // One id per way through the filter: 10 has a card row, 77 is a number without one, and x1 is
    // not a number. Only the first may reach the pool.
    const char* metadata[] = {"10", "77", "x1"};
    for (int i = 0; i < 3; ++i) {
        auto definition = std::make_shared<CatalogItemDef>();
        definition->ItemId = "c" + std::to_string(i);
        auto card = std::make_shared<CardItem>();
        card->Init("card-" + std::to_string(i), 2, {}, definition);
        card->MetadataId = metadata[i];
        index.Add(card);
    }
    // Must be set before LoadDecks, which asks the service during the call.
    memberList->built = MemberListService::DeckList{Deck(1, "Server", true)};
    const auto unit = OwnFighter();
    bool told = false;
    // Stores the value passed along rather than counting calls, so told becomes true only if the
    // change is announced with true.
    unit->get_DecksChanged().AddValueListener([&told](const bool& value) { told = value; });
    unit->LoadDecks(index);
    ASSERT_EQ(unit->get_CardPool().size(), 1u);
    EXPECT_EQ(unit->get_CardPool()[0]->get_Data()->InstanceId, "card-0");
    // The pool's card keeps the amount of 2 given to the inventory item; it is not split into two
    // entries.
    EXPECT_EQ(unit->get_CardPool()[0]->GetAmount(), 2);
    EXPECT_EQ(memberList->builtFor, "fighter-1");
    EXPECT_EQ(memberList->poolSize, 1u);
    ASSERT_EQ(unit->Decks.size(), 1u);
    EXPECT_EQ(unit->Decks[0]->get_Name(), "Server");
    EXPECT_TRUE(unit->get_DeckState());
    EXPECT_TRUE(told);
    // The state stays set after loading until it is cleared by this call.
    unit->ClearDeckState();
    EXPECT_FALSE(unit->get_DeckState());
}

TEST_F(OwnedUnitDecksTest, AnOwnFighterPreparesItsAutoPlayControllerWhenCreated) {
    OwnFighter();  // no source registered: nothing to prepare
    const auto source = ServiceLocator::Register(std::make_shared<CountingAutoSource>());
    // Creation alone prepares the controller, which is why the source must be registered before
    // this line. The listener joins afterwards and does not see that first preparation.
    const auto unit = OwnFighter();
    int told = 0;
    unit->get_AutoController().AddValueListener(
        [&told](const std::shared_ptr<FighterAutoController>&) { ++told; });
    EXPECT_EQ(source->prepared, (std::vector<int>{1001}));
    unit->PrepareBattleData();
    // The second preparation is not skipped although the first was already made, and the listener
    // is told even though the controller is null.
    EXPECT_EQ(source->prepared.size(), 2u);
    EXPECT_EQ(told, 1);
}

// --- Other kinds ---

TEST_F(OwnedUnitDecksTest, AnOpponentGetsItsHpBonusThePresetDeckActiveAndThePresetsMasteries) {
    AddCard(10, 1001);
    AddCard(11, 1001);
    DeckPresetRow deckRow;
    deckRow.id = 3;
    deckRow.card1 = 10;
    deckRow.card2 = 99;  // not in the card table
    deckRow.card3 = 11;
    Store().DeckPresets.Set(3, std::make_shared<DeckPresetDefinition>(deckRow));
    AddFlatMastery(7, 2);
    // The repeated id is one mastery held twice, so Count becomes 2 and not two separate entries.
    AddMasteryPreset(4, {"7", "7"});

    // The bonus is added to the base HP, 100 + 25 = 125, and the fighter starts at that full
    // value. Of the preset's three cards the unknown one is dropped and the two on either side of
    // it are kept.
    const auto opponent = OwnedUnitModel::CreateOpponent(AddFighter(1001, 2, 100), 3, 4, 25);
    EXPECT_EQ(opponent->get_Kind(), OwnedUnitModel::Opponent);
    EXPECT_EQ(opponent->get_Hp(), 125);
    EXPECT_EQ(opponent->get_MaxHp(), 125);
    const std::shared_ptr<CardDeck> deck = opponent->GetActiveDeck();
    ASSERT_TRUE(deck);
    EXPECT_EQ(deck->get_Cards().size(), 2u);
    ASSERT_TRUE(opponent->FindMastery(7));
    EXPECT_EQ(opponent->FindMastery(7)->Count, 2);
    EXPECT_EQ(opponent->get_MasterySource(), "");

    // Deck preset 0 and a mastery preset without a row both mean "none": the opponent is still
    // built, with empty lists.
    const auto plain = OwnedUnitModel::CreateOpponent(AddFighter(1002, 2, 100), 0, 99, 0);
    EXPECT_TRUE(plain->Decks.empty());
    EXPECT_TRUE(plain->HeldMasteries().empty());
}

TEST_F(OwnedUnitDecksTest, AnotherPlayersFighterComesFromTheCatalogRecordOfItsProduct) {
    AddFighter(1001, 2, 100);
    auto record = std::make_shared<CatalogItemDef>();
    record->ItemId = "fighter_1001";
    // The product id finds the record, and the metadataId inside its custom data names the fighter
    // row. Both steps must succeed to get a model.
    record->CustomData = R"({"metadataId":"1001"})";
    const ItemCatalog catalog({record});
    const auto other = OwnedUnitModel::CreateForOtherPlayer(catalog, "fighter_1001", "player-9", "inst-9");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->get_Kind(), OwnedUnitModel::OtherPlayers);
    EXPECT_EQ(other->get_OwnerId(), "player-9");
    EXPECT_EQ(other->get_InstanceId(), "inst-9");
    EXPECT_EQ(other->get_CatalogItemId(), "fighter_1001");
    EXPECT_EQ(OwnedUnitModel::CreateBorrowed(catalog, "fighter_1001", "p", "i")->get_Kind(),
              OwnedUnitModel::Borrowed);
    // A product that is not in the catalog gives null, so callers have to check the result.
    EXPECT_FALSE(OwnedUnitModel::CreateForOtherPlayer(catalog, "unknown", "p", "i"));
}

// --- Power ---

struct PowerCase {
    // Sets the highest level as well as the power: 30 for rarity 1, 45 for 2 and 75 for 4.
    int rarity;
    // The level asked for, which may lie outside the fighter's range.
    int level;
    int expected;  // with K = 10 and no deck
};

class PowerAtLevelTest : public OwnedUnitDecksTest, public ::testing::WithParamInterface<PowerCase> {};

TEST_P(PowerAtLevelTest, TheLevelIsClampedToOneAndTheMaximum) {
    const PowerCase& c = GetParam();
    // The fraction is dropped before use. The cases follow (level + K x (rarity + 1)) squared with
    // K = 10: level 40 at rarity 2 gives (40 + 30) squared = 4900, where 10.7 would give about
    // 5198.
    SetParameter(OwnedUnitModel::kPowerBaseParameter, 10.7f);
    const OwnedUnitModel unit(AddFighter(1001, c.rarity, 100), OwnedUnitModel::Own);
    EXPECT_EQ(unit.GetPowerAtLevel(c.level), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Levels, PowerAtLevelTest,
                         ::testing::Values(PowerCase{2, 40, 70 * 70},  // the worked example
                                           PowerCase{1, 99, 50 * 50},  // level 30 at most
                                           PowerCase{1, 0, 21 * 21},   // level 1 at least
                                           PowerCase{4, 75, 125 * 125}));

TEST_F(OwnedUnitDecksTest, PowerAddsTheActiveDecksPowerAndTheTeamSkipsNull) {
    SetParameter(OwnedUnitModel::kPowerBaseParameter, 10.0f);
    SetParameter(OwnedCardModel::kPowerParameter, 5.0f);
    auto unit = std::make_shared<OwnedUnitModel>(AddFighter(1001, 2, 100), OwnedUnitModel::Own);
    unit->set_Level(40);
    auto deck = Deck(1, "A", true);
    deck->AddCard(OwnedCardModel::New(AddCard(10, 1001, 1)));  // 5 x 2 x 1
    // The active deck stands second, so a sum that took the first deck would miss its 10 points.
    unit->Decks = {Deck(2, "B", false), deck};
    EXPECT_EQ(unit->GetPowerAtLevel(40), 4900 + 10);
    EXPECT_EQ(unit->GetPower(), 4910);
    // The same fighter listed twice counts twice, and the empty place between adds 0.
    EXPECT_EQ(OwnedUnitModel::GetTeamPower({unit, nullptr, unit}), 2 * 4910);
}

TEST_F(OwnedUnitDecksTest, APowerOnATierBoundMatchesNoTier) {
    const auto range = [](int id, int lower, int upper, int aux) {
        CatalogRangeRow row;
        row.id = id;
        row.lowerBound = lower;
        row.upperBound = upper;
        row.aux = aux;
        Store().CatalogRanges.Set(id, std::make_shared<CatalogRangeDefinition>(row));
    };
    // Two ranges that meet at 1000. Both bounds are exclusive, so 1000 belongs to neither of them,
    // nor do the outer ends 0 and 5000.
    range(1, 0, 1000, 1);
    range(2, 1000, 5000, 2);
    struct Case {
        int power, upper, tier;
    };
    for (const Case c :
         {Case{500, 1000, 1}, Case{1000, -7, -8}, Case{0, -7, -8}, Case{4999, 5000, 2}, Case{5000, -7, -8}}) {
        // Values no range holds. When no tier matches, GetPowerTier leaves both arguments as they
        // were, so a caller has to set them beforehand.
        int upper = -7;
        int tier = -8;
        OwnedUnitModel::GetPowerTier(c.power, upper, tier);
        EXPECT_EQ(upper, c.upper) << c.power;
        EXPECT_EQ(tier, c.tier) << c.power;
    }
}

TEST_F(OwnedUnitDecksTest, TheAverageRarityIsTruncated) {
    auto fighter = [](int id, int rarity) {
        return std::make_shared<OwnedUnitModel>(AddFighter(id, rarity, 100), OwnedUnitModel::Own);
    };
    // An empty team gives 0 and must not reach the division by its size.
    EXPECT_EQ(OwnedUnitModel::GetAverageRarity({}), 0);
    // 5 / 3 is 1.67 and becomes 1; below, 7 / 2 is 3.5 and becomes 3. Rounding would give 2 and 4.
    EXPECT_EQ(OwnedUnitModel::GetAverageRarity({fighter(1, 1), fighter(2, 2), fighter(3, 2)}), 1);
    EXPECT_EQ(OwnedUnitModel::GetAverageRarity({fighter(4, 4), fighter(5, 3)}), 3);
}

// --- Portraits ---

class PortraitTest : public OwnedUnitDecksTest {
protected:
    // The portrait dictionary is static and outlives a single test. It is emptied before and after
    // each one, so no sprite leaks into the next; the destructor's reset runs while the base
    // fixture still exists.
    PortraitTest() { OwnedUnitModel::ResetPortraits(); }
    ~PortraitTest() override { OwnedUnitModel::ResetPortraits(); }

    static Ref<platform::Sprite> MakeSprite(const std::string& name) {
        // The runtime takes ownership and the Ref points at the adopted object. The cast back is
        // valid because the object was made as a Sprite a moment earlier.
        auto& adopted = platform::Runtime::require().adoptAsset(std::make_unique<platform::Sprite>(name));
        return Ref<platform::Sprite>(static_cast<platform::Sprite*>(&adopted));
    }
};

TEST_F(PortraitTest, ThePortraitIsCachedOnceLoadedAndNotBefore) {
    OwnedUnitModel unit(AddFighter(1001, 2, 100, 0, "hero_face"), OwnedUnitModel::Own);
    // Asks before the sprite is in the dictionary. If this result were cached, the later call
    // could not return the face.
    const Ref<platform::Sprite> before = unit.get_Portrait();
    const Ref<platform::Sprite> face = MakeSprite("hero_face");
    OwnedUnitModel::get_PortraitSprites().emplace("hero_face", face);
    EXPECT_NE(before.get(), face.get());
    EXPECT_EQ(unit.get_Portrait().get(), face.get());
    // Cached: the dictionary may change, the model keeps its portrait.
    OwnedUnitModel::get_PortraitSprites().clear();
    EXPECT_EQ(unit.get_Portrait().get(), face.get());
}

TEST_F(PortraitTest, AFighterMissingFromTheTableGetsTheDefault) {
    OwnedUnitModel unit(AddFighter(1001, 2, 100, 0, "hero_face"), OwnedUnitModel::Own);
    OwnedUnitModel::get_PortraitSprites().emplace("hero_face", MakeSprite("hero_face"));
    // The portrait is looked up through the table row of FighterId. With no row for 5555 the
    // loaded "hero_face" is not used, although the model was built from a definition that names
    // it.
    unit.FighterId = 5555;
    EXPECT_EQ(unit.get_Portrait().get(), nullptr);  // no default sprite in the test resources
}

}  // namespace
