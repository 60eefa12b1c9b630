/*
 * Sets up a fresh runtime with process-wide services and master data for each deck editor test,
 * then tears the shared state down again. Data flows from kCards through FillMasterData into the
 * store, from there into the fighter's cards and decks, and finally into the lists on screen.
 * OpenEditor has to run before a test touches the controller, panel, model or cards, and the test
 * then chooses the unit and deck itself. Since lists grow over frames, Settle comes between a
 * change and reading them. The fakes answer within the call, with success unless a failure text is
 * set.
 */
#pragma once
// The deck editor's world: a card table of two characters (starter and craftable cards, rarities 0 to
// 4), one fighter with three decks and two owned copies of one card, masteries of the card-power stat,
// a wallet, and the shipped editor document under the UI root. The server calls are recording fakes
// answering as the test scripts them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/backend/api_service.h"
#include "game/backend/services/card_service.h"
#include "game/backend/services/main_data_service.h"
#include "game/backend/services/member_list_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/card_deck.h"
#include "game/data/card_definition.h"
#include "game/data/i_wallet_balance_source.h"
#include "game/data/inventory_item.h"
#include "game/data/master_data_store.h"
#include "game/data/mastery_definition.h"
#include "game/data/owned_card_model.h"
#include "game/data/owned_unit_model.h"
#include "game/data/rarity_definition.h"
#include "game/data/wallet.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "game/screens/cards/card_list_view.h"
#include "game/screens/cards/card_screen_types.h"
#include "game/screens/cards/deck_cards_panel.h"
#include "game/screens/cards/deck_editor_controller.h"
#include "game/screens/cards/deck_editor_model.h"
#include "game/screens/cards/deck_editor_names.h"
#include "game/screens/cards/deck_editor_panel.h"
#include "game/ui/message_dialog.h"
#include "game/ui/system_dialog.h"
#include "game/ui/ui_types.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/type_registry.h"
#include "tests/game/backend/analytics_test_services.h"
#include "tests/game/ui/dialog_root.h"
#include "tests/platform/core/runtime_fixture.h"

namespace deck_editor_testing {

using platform::GameObject;
using platform::Ref;

// Calls neither callback, so a refresh leaves the balance set by the fixture as it is.
class NoBalances : public IWalletBalanceSource {
public:
    void Refresh(const std::string&, BalancesCallback, ApiErrorCallback, RetryPolicy) override {}
};

// Records deck creations and saves; answers each as scripted.
class RecordingMemberList : public MemberListService {
public:
    struct Created {
        std::string instanceId;
        std::string name;
        std::string fighterKey;
    };
    // Offers no stored decks, so the decks in a test are those MakeFighter built or the test
    // added.
    std::optional<DeckList> GetMemberLists(const std::string&, const std::string&, const CardPool&) override {
        return std::nullopt;
    }
    // Adds one record per call, with the card ids of every deck. The untouched fighter gives {{1,
    // 4, 6}, {1, 4, 6}, {4, 6}}: copies a and b both read as 1.
    void UpdateMemberLists(const std::string&, const DeckList& decks, SuccessAction onSuccess,
                           ErrorAction onError) override {
        std::vector<std::vector<int>> cards;
        for (const auto& deck : decks) {
            std::vector<int> ids;
            // Relies on numeric card ids, since std::stoi throws on other text, and on decks
            // without null cards.
            for (const auto& card : deck->get_Cards()) ids.push_back(std::stoi(card->CardId));
            cards.push_back(ids);
        }
        saves.push_back(cards);
        // Keeps the name of the first deck only, or an empty string if there are no decks.
        savedNames.push_back(decks.empty() ? std::string() : decks.front()->get_Name());
        if (failWith.empty()) {
            onSuccess();
        } else {
            onError(failWith);
        }
    }
    void CreateMemberList(const std::string& instanceId, const CardDeck& deck, CreatedAction onCreated,
                          ErrorAction onError) override {
        created.push_back({instanceId, deck.get_Name(), deck.get_FighterKey()});
        if (failWith.empty()) {
            // The id is not advanced, so two creations in one test both receive 40 unless the test
            // changes it in between.
            onCreated(nextId);
        } else {
            onError(failWith);
        }
    }
    // The deck starts active and without cards; the pool is ignored. It takes the name from the
    // latest recorded creation, so the create call has to come first. Id 40 gives the third text
    // "g40".
    std::shared_ptr<CardDeck> BuildCardDeck(const std::string& instanceId, const std::string& fighterKey,
                                            std::int32_t deckId, const CardPool&) const override {
        auto deck = std::make_shared<CardDeck>(deckId, created.empty() ? "" : created.back().name, true,
                                               "g" + std::to_string(deckId));
        deck->set_FighterInstanceId(instanceId);
        deck->set_FighterKey(fighterKey);
        return deck;
    }
    // Indexed by call, then deck, then card: saves[0][1] holds the card ids of the second deck in
    // the first save.
    std::vector<std::vector<std::vector<int>>> saves;
    std::vector<std::string> savedNames;
    std::vector<Created> created;
    std::string failWith;
    std::int32_t nextId = 40;
};

// Works like the member list fake but has its own failWith, so a test can let one service fail
// while the other succeeds.
class RecordingCardService : public CardService {
public:
    void RemoveCard(const std::string& fighterInstanceId, const std::shared_ptr<InventoryItem>& card,
                    SuccessAction onSuccess, ErrorAction onError) override {
        // Recorded as owner and instance, for example "fighter-1/card-a"; a null card is recorded
        // as a dash.
        removed.push_back(fighterInstanceId + "/" + (card ? card->InstanceId : std::string("-")));
        if (failWith.empty()) {
            onSuccess();
        } else {
            onError(failWith);
        }
    }
    std::vector<std::string> removed;
    std::string failWith;
};

// Card ids: character 1001 has 1 (rarity 0, starter, power 100, 90 frames), 2 (rarity 1, craftable,
// cost 50), 3 (rarity 4, craftable, cost 80), 4 (rarity 2), 5 (rarity 3, craftable, cost 30), 6
// (rarity 0); character 1002 has 11 (rarity 0) and 12 (rarity 2, craftable).
struct CardValues {
    int id;
    int fighter;
    int rarity;
    bool starter;
    bool craftable;
    int cost;
    int power;
    // In frames, 60 to the second: 90 is shown as 1.5.
    int cooldown;
};
// Tests quote ids, powers, cooldowns and the table order from here, so a changed or moved row
// changes what they expect.
inline constexpr CardValues kCards[] = {
    {1, 1001, 0, true, false, 0, 100, 90},   {2, 1001, 1, false, true, 50, 120, 120},
    {3, 1001, 4, false, true, 80, 200, 300}, {4, 1001, 2, false, false, 0, 150, 60},
    {5, 1001, 3, false, true, 30, 170, 30},  {6, 1001, 0, false, false, 0, 90, 90},
    {11, 1002, 0, true, false, 0, 100, 90},  {12, 1002, 2, false, true, 40, 140, 60},
};
// "Spare" holds two cards and is thus one below this size; the other two decks are full.
inline constexpr int kDeckSize = 3;
// The fighter starts with this many decks, so the limit is already reached before a test removes
// one or raises it.
inline constexpr int kMaxDecks = 3;

class DeckEditorTest : public platform::testing::RuntimeTest {
protected:
    DeckEditorTest() {
        // Has to come first: it restarts the runtime with the resources that OpenEditor loads, and
        // everything below creates its objects in that runtime.
        restart(testing_ui::WithSampleResources(options()));
        platform::TypeRegistry& registry = platform::TypeRegistry::instance();
        // Components in the loaded documents are found through the registry, so both sets of types
        // must be known before OpenEditor instantiates them.
        RegisterUiTypes(registry);
        RegisterCardScreenTypes(registry);
        // These are process-wide and may still hold what an earlier test left, so they are emptied
        // before anything new is registered.
        ServiceLocator::Clear();
        MessageHub::Cleanup();
        MasterDataStore::ResetInstance();
        SystemDialog::Reset();
        // Each box is kept as one text, title and message joined by a colon. The recorder captures
        // this fixture, so it must not be used beyond the fixture's life.
        SystemDialog::SetRecorder([this](const SystemDialog::Box& box) { boxes.push_back(box.title + ": " + box.message); });
        testing_ui::CreateDialogRoot();
        stack = ViewStackManager::Instance();
        // Before MakeFighter, which looks up its fighter definition in the store and creates cards
        // by id.
        FillMasterData();

        memberList = ServiceLocator::Register(std::make_shared<RecordingMemberList>());
        cardService = ServiceLocator::Register(std::make_shared<RecordingCardService>());
        ServiceLocator::Register(balances);
        mainDataObject = GameObject::Create("MainData");
        mainData = mainDataObject->AddComponent<MainDataService>();
        ServiceLocator::Register(mainData.get());
        mainData->Wallet = std::make_unique<Wallet>();
        // Set against the craft costs in kCards, 50 equals the cost of card 2, exceeds the 30 of
        // card 5 and falls short of the 80 of card 3.
        mainData->Wallet->get_Balances().set_Item(Wallet::kCode3, 50);

        fighter = MakeFighter();
        api = ServiceLocator::Register(std::make_shared<ApiService>());
        api->UserData = std::make_unique<UserDataStore>();
        api->UserData->Units.Add(fighter);
        // Records the craft as "fighter/item" and answers at once. It neither adds a card nor
        // changes a balance; a new card enters the pool through the reload handler below.
        api->set_CraftCardHandler([this](const std::string& fighterId, const std::string& itemId,
                                         std::function<void()> onSuccess, ApiService::ErrorCallback onError) {
            crafts.push_back(fighterId + "/" + itemId);
            if (craftFails.empty()) {
                onSuccess();
            } else {
                onError(craftFails);
            }
        });
        // Stands for reloading the unit and cannot fail, as the error callback is ignored. The new
        // card is added before onDone, so the callback already sees it. While reloadAdds is set,
        // each further reload adds another copy.
        api->set_ActivateUnitItemHandler([this](const std::shared_ptr<OwnedUnitModel>& unit,
                                                ApiService::UnitCallback onDone, ApiService::ErrorCallback) {
            ++reloads;
            if (reloadAdds) unit->CardPool.push_back(Owned(reloadAdds, "card-new"));
            onDone(unit);
        });
        // Built at this point and not as a plain member, so that it starts after the services
        // above are registered.
        analytics.emplace();
        tick(2);
    }
    // Analytics goes first, while the services are still registered; the shared state is cleared
    // after it.
    ~DeckEditorTest() override {
        analytics.reset();
        SystemDialog::Reset();
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
    }

    // Writes to the singleton store, so it has to run after the store's reset and before any card
    // or fighter is created.
    static void FillMasterData() {
        MasterDataStore& store = MasterDataStore::Instance();
        for (int rarity = 0; rarity <= 4; ++rarity) {
            RarityRow row;
            row.rarity = rarity;
            store.Rarities.Set(rarity, std::make_shared<RarityDefinition>(row));
        }
        for (const auto& [id, key] : {std::pair{1001, "kaito"}, std::pair{1002, "sora"}}) {
            FighterRow row;
            row.id = id;
            row.key = key;
            row.fighterClass = "Striker";
            store.Fighters.Set(id, std::make_shared<FighterDefinition>(row));
        }
        for (const CardValues& values : kCards) {
            CardRow row;
            row.id = values.id;
            row.name = "Card " + std::to_string(values.id);
            row.fighterId = values.fighter;
            row.rarity = values.rarity;
            // The rows carry these flags as text, not as bool.
            row.isStarterCard = values.starter ? "true" : "false";
            // The row field behind the craftable mark is secondFlag.
            row.secondFlag = values.craftable ? "true" : "false";
            row.craftCost = values.cost;
            row.power = values.power;
            row.cooldownFrames = values.cooldown;
            row.cardType = "Attack";
            store.Cards.Set(values.id, std::make_shared<CardDefinition>(row));
        }
        // The values are factors around 1: 1.2 raises by 0.2. 71 and 72 together give 1.3, and 74
        // alone gives 1.25, which yields a half for card 6: 90 x 1.25 = 112.5.
        for (const auto& [id, value] : {std::pair{71, 1.2f}, std::pair{72, 1.1f}, std::pair{73, 1.5f}, std::pair{74, 1.25f}}) {
            MasteryRow row;
            row.id = id;
            row.name = "m" + std::to_string(id);
            row.nodeKind = "Stat";
            row.target = "Main";
            // 73 raises another stat: it never counts for card power.
            row.stat = id == 73 ? "Power" : "Critical";
            row.bonusKind = "Flat";
            row.value = value;
            store.Masteries.Set(id, std::make_shared<MasteryDefinition>(row));
        }
        // Parameters are lists of float, here with one value. The int converts inside the braces
        // without a narrowing error because it is a constant that float holds exactly.
        store.GameParameters.Set(CardDeck::kDeckSizeParameter,
                                 std::make_shared<MasterParam<float>>(CardDeck::kDeckSizeParameter,
                                                                      std::vector<float>{kDeckSize}));
        store.GameParameters.Set(DeckEditorNames::kMaxDecksParameter,
                                 std::make_shared<MasterParam<float>>(DeckEditorNames::kMaxDecksParameter,
                                                                      std::vector<float>{kMaxDecks}));
    }

    // Every call makes a new object, even for the same id. The instance text is what tells two
    // copies of one card apart.
    static Ref<OwnedCardModel> Owned(int id, const std::string& instance) {
        Ref<OwnedCardModel> card = OwnedCardModel::Create(id);
        card->SetData(std::make_shared<InventoryItem>(instance));
        return card;
    }
    // Every deck belongs to "fighter-1" and "kaito", matching the unit from MakeFighter; a test
    // that needs another owner sets it afterwards. The cards are shared references, so one card
    // object can sit in several decks.
    static std::shared_ptr<CardDeck> Deck(int id, const std::string& name, bool active,
                                          const std::vector<Ref<OwnedCardModel>>& cards) {
        auto deck = std::make_shared<CardDeck>(id, name, active, "g" + std::to_string(id));
        deck->set_FighterInstanceId("fighter-1");
        deck->set_FighterKey("kaito");
        for (const auto& card : cards) deck->get_Cards().push_back(card);
        return deck;
    }

    // Owned: two copies of card 1 (a, b), cards 4 and 6. Decks: "Rush" (active: a, 4, 6), "Wall" (b, 4,
    // 6) and "Spare" (4, 6: one short).
    std::shared_ptr<OwnedUnitModel> MakeFighter() {
        // Fighter 1001 has the key "kaito" that the decks carry, and the instance id is the one
        // Deck() writes, so the owner of a deck can be found.
        auto unit = OwnedUnitModel::CreateOwned(MasterDataStore::Instance().Fighters.TryGet(1001),
                                                std::make_shared<InventoryItem>("fighter-1"));
        copyA = Owned(1, "card-a");
        copyB = Owned(1, "card-b");
        card4 = Owned(4, "card-4");
        card6 = Owned(6, "card-6");
        unit->CardPool = {copyA, copyB, card4, card6};
        // With "Rush" shown, copy b is the one pool card outside the deck; cards 4 and 6 are the
        // same objects in all three decks.
        unit->Decks = {Deck(1, "Rush", true, {copyA, card4, card6}), Deck(2, "Wall", false, {copyB, card4, card6}),
                       Deck(3, "Spare", false, {card4, card6})};
        return unit;
    }

    // The shipped document under the UI root, its controller initialised.
    void OpenEditor() {
        const Ref<GameObject> root = platform::Object::Instantiate(platform::Resources::Load<GameObject>("UI/UI"));
        root->setName("UI");
        editorObject = platform::Object::Instantiate(platform::Resources::Load<GameObject>("UI/DeckEditor"),
                                                     &root->transform(), false);
        // A failed assertion ends this helper but not the calling test, which would then go on
        // with empty references.
        ASSERT_TRUE(editorObject);
        editorObject->setName("DeckEditor");
        controller = editorObject->GetComponent<DeckEditorController>();
        panel = editorObject->GetComponent<DeckEditorPanel>();
        ASSERT_TRUE(controller && panel && panel->Cards);
        // Gives the new objects a frame before the controller is initialised.
        tick(1);
        controller->Init();
        // Read after Init, together with the card panel. No unit is set yet, so each test calls
        // SetUnit itself.
        model = controller->Model;
        cards = panel->Cards;
    }
    // Until no list builds (the lists add one item per frame while shown).
    void Settle() {
        // Bounded, so a list that does not finish cannot hang the test; the checks that follow
        // then see an incomplete list. One more frame runs in either case.
        for (int i = 0; i < 200 && Building(); ++i) tick(1);
        tick(1);
    }
    // Reads the card panel, so OpenEditor must have run. An empty list reference counts as
    // finished.
    bool Building() const {
        for (const auto& list : {cards->CollectionList, cards->DeckList, cards->CraftableList})
            if (list && list->Building()) return true;
        return false;
    }
    // Card ids in list order, equal for two copies of the same card.
    static std::vector<int> Ids(const CardListView& list) {
        std::vector<int> ids;
        for (const auto& card : list.GetCards()) ids.push_back(card->get_CardId());
        return ids;
    }
    // Ids of the item objects, for telling whether a list was rebuilt or left alone; the cards
    // they show play no part.
    static std::vector<int> ItemIds(const CardListView& list) {
        std::vector<int> ids;
        for (const auto& item : list.Items()) ids.push_back(item->GetInstanceID());
        return ids;
    }
    // The one open message dialog, answered with yes or no.
    bool Answer(bool yes) {
        // Hands over two frames as the step to run while the dialog is being answered.
        return testing_ui::AnswerMessageDialog(*stack, yes, [this] { tick(2); });
    }
    std::size_t OpenDialogCount() const { return stack->OpenDialogs().size(); }

    // Created by its initialiser, so it exists when the constructor body registers it.
    std::shared_ptr<NoBalances> balances = std::make_shared<NoBalances>();
    std::shared_ptr<RecordingMemberList> memberList;
    std::shared_ptr<RecordingCardService> cardService;
    Ref<GameObject> mainDataObject;
    Ref<MainDataService> mainData;
    std::shared_ptr<ApiService> api;
    std::optional<AnalyticsTestServices> analytics;
    Ref<ViewStackManager> stack;
    std::vector<std::string> boxes;
    std::vector<std::string> crafts;
    // Empty lets crafting succeed; any other text is passed to the error callback.
    std::string craftFails;
    int reloads = 0;
    // The id of the card the next reload adds to the pool; 0 adds none.
    int reloadAdds = 0;

    std::shared_ptr<OwnedUnitModel> fighter;
    // Kept so that tests can compare the very objects, as copies a and b do not differ by card id.
    Ref<OwnedCardModel> copyA, copyB, card4, card6;
    Ref<GameObject> editorObject;
    Ref<DeckEditorController> controller;
    Ref<DeckEditorPanel> panel;
    std::shared_ptr<DeckEditorModel> model;
    Ref<DeckCardsPanel> cards;
};

}  // namespace deck_editor_testing
