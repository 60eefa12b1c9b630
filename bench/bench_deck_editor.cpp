// The deck editor's card lists: a forced DeckCardsPanel::Refresh (the deck list of 30, the collection
// and the craftable list rebuilt) with a 5,000-card table, 300 owned cards and a 30-card deck, and
// GetCraftableCards alone (asked again on every filter change). One thread; the lists are hidden, so
// each build adds its items at once.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/bench_runtime_folder.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/card_deck.h"
#include "game/data/card_definition.h"
#include "game/data/fighter_definition.h"
#include "game/data/inventory_item.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_card_model.h"
#include "game/data/owned_unit_model.h"
#include "game/data/rarity_definition.h"
#include "game/screens/cards/card_item_view.h"
#include "game/screens/cards/card_list_view.h"
#include "game/screens/cards/card_screen_types.h"
#include "game/screens/cards/deck_cards_panel.h"
#include "game/ui/ui_types.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

using platform::GameObject;
using platform::Ref;

constexpr int kTableCards = 5000;
constexpr int kOwnedCards = 300;
// Serves as the deck-size parameter, the number of cards put in the deck and the count checked
// after the first refresh. It must not exceed kOwnedCards, because the deck is filled from the
// owned cards.
constexpr int kDeckCards = 30;
// Cards 1..600 belong to the fighter's character, every second one craftable.
constexpr int kCharacterCards = 600;

// Creates a named object under the parent and returns the component added to it, so one call fills
// one widget field.
template <class T>
Ref<T> Child(platform::Transform& parent, const char* name) {
    Ref<GameObject> object = GameObject::Create(name);
    object->transform().SetParent(&parent, false);
    return object->AddComponent<T>();
}

// The object is switched off before the list component is added, so the list is hidden from the
// start and builds its items at once instead of over several frames.
Ref<CardListView> List(const char* name, const Ref<CardItemView>& itemTemplate) {
    Ref<GameObject> object = GameObject::Create(name);
    object->SetActive(false);
    Ref<CardListView> list = object->AddComponent<CardListView>();
    Ref<GameObject> content = GameObject::Create("Content");
    content->transform().SetParent(&object->transform(), false);
    list->ContentParent = &content->transform();
    list->ItemTemplate = itemTemplate;
    return list;
}

// Builds the panel's inputs in order of need: types, master data, the unit with its pool and deck,
// the item template, then the panel with its three lists. Each benchmark makes its own world.
struct DeckEditorWorld {
    // The folder holds the runtime and is set up in the initialiser list, before the body creates
    // the first game object.
    DeckEditorWorld() : folder("bench_deck_editor_") {
        // The lists copy their item template through the type registry.
        RegisterUiTypes(platform::TypeRegistry::instance());
        RegisterCardScreenTypes(platform::TypeRegistry::instance());
        // The store is one shared instance, and the benchmark library may call a benchmark
        // function several times while it settles the iteration count. The reset keeps rows of an
        // earlier world out of this one.
        MasterDataStore::ResetInstance();
        MasterDataStore& store = MasterDataStore::Instance();
        RarityRow rarity;
        store.Rarities.Set(0, std::make_shared<RarityDefinition>(rarity));
        FighterRow fighterRow;
        fighterRow.id = 1001;
        fighterRow.key = "kaito";
        fighterRow.fighterClass = "Striker";
        const auto definition = std::make_shared<FighterDefinition>(fighterRow);
        store.Fighters.Set(1001, definition);
        for (int id = 1; id <= kTableCards; ++id) {
            CardRow row;
            row.id = id;
            row.name = "Card " + std::to_string(id);
            // Cards past 600 get ids from 1002 to 1051, never 1001: card 601 gives 1002 + 1 = 1003
            // and card 650 gives 1002. They add to the table without belonging to the fighter.
            row.fighterId = id <= kCharacterCards ? 1001 : 1002 + id % 50;
            row.rarity = id % 5;
            row.power = 100 + id % 37;
            row.cooldownFrames = 60 + id % 120;
            // Even ids are flagged, which gives 300 of the character's 600 cards.
            row.secondFlag = id % 2 == 0 ? "true" : "false";
            row.cardType = "Attack";
            store.Cards.Set(id, std::make_shared<CardDefinition>(row));
        }
        store.GameParameters.Set(CardDeck::kDeckSizeParameter,
                                 std::make_shared<MasterParam<float>>(CardDeck::kDeckSizeParameter,
                                                                      std::vector<float>{kDeckCards}));
        unit = OwnedUnitModel::CreateOwned(definition, std::make_shared<InventoryItem>("fighter-1"));
        auto deck = std::make_shared<CardDeck>(1, "Main", true, "g1");
        // The same id as the inventory item behind the unit, which ties the deck to that fighter.
        deck->set_FighterInstanceId("fighter-1");
        for (int i = 0; i < kOwnedCards; ++i) {
            // Steps through the character's cards by three: i = 0 gives card 1, i = 1 gives 4, i =
            // 199 gives 598, and i = 200 wraps to 1 again. The 300 owned cards are thus 200
            // different ones, the first 100 of them held twice.
            Ref<OwnedCardModel> card = OwnedCardModel::Create(1 + (i * 3) % kCharacterCards);
            // The instance id comes from i, not from the card id, so two copies of the same card
            // stay distinct.
            card->SetData(std::make_shared<InventoryItem>("card-" + std::to_string(i)));
            unit->CardPool.push_back(card);
            // The deck shares the pool's card objects. Its 30 cards have ids 1, 4, ... 88, with no
            // repeats.
            if (i < kDeckCards) deck->get_Cards().push_back(card);
        }
        unit->Decks = {deck};
        userData.Units.Add(unit);

        Ref<GameObject> templateObject = GameObject::Create("Template");
        templateObject->SetActive(false);
        itemTemplate = templateObject->AddComponent<CardItemView>();
        // The widgets hang under the template's own transform, so they belong to the object that
        // the lists copy.
        platform::Transform& root = templateObject->transform();
        itemTemplate->NameText = Child<platform::Text>(root, "Name");
        itemTemplate->CooldownText = Child<platform::Text>(root, "Cooldown");
        itemTemplate->PowerText = Child<platform::Text>(root, "Power");
        itemTemplate->CardImage = Child<platform::Image>(root, "Picture");
        itemTemplate->TypeImage1 = Child<platform::Image>(root, "Type1");
        itemTemplate->TypeImage2 = Child<platform::Image>(root, "Type2");
        itemTemplate->TypeImage3 = Child<platform::Image>(root, "Type3");

        panel = GameObject::Create("Cards")->AddComponent<DeckCardsPanel>();
        panel->CollectionList = List("Collection", itemTemplate);
        panel->DeckList = List("Deck", itemTemplate);
        panel->CraftableList = List("Craftable", itemTemplate);
        // The local variable hides the member of the same name, hence the explicit this.
        this->deck = deck;
    }
    ~DeckEditorWorld() { MasterDataStore::ResetInstance(); }

    BenchRuntimeFolder folder;
    UserDataStore userData;
    std::shared_ptr<OwnedUnitModel> unit;
    std::shared_ptr<CardDeck> deck;
    Ref<CardItemView> itemTemplate;
    Ref<DeckCardsPanel> panel;
};

void BM_ForcedRefresh(benchmark::State& state) {
    DeckEditorWorld world;
    // The first build runs outside the timing and shows whether the setup works; a deck list of
    // the wrong length ends the run with an error instead of a misleading figure.
    world.panel->Refresh(&world.userData, world.deck, true);
    if (world.panel->DeckList->get_Count() != kDeckCards) {
        state.SkipWithError("the deck list was not built");
        return;
    }
    // The tick is part of the measured time. It clears the replaced items in the same iteration,
    // so they do not pile up and slow later ones.
    for (auto _ : state) {
        world.panel->Refresh(&world.userData, world.deck, true);
        // The replaced items go at the end of the frame.
        world.folder.runtime->tick(0.0f);
    }
    state.counters["deck"] = static_cast<double>(world.panel->DeckList->get_Count());
    state.counters["collection"] = static_cast<double>(world.panel->CollectionList->get_Count());
    state.counters["craftable"] = static_cast<double>(world.panel->CraftableList->get_Count());
}
BENCHMARK(BM_ForcedRefresh)->Unit(benchmark::kMillisecond);

void BM_CraftableCards(benchmark::State& state) {
    DeckEditorWorld world;
    // GetCraftableCards takes no arguments, so this refresh is what gives the panel its user data
    // and deck.
    world.panel->Refresh(&world.userData, world.deck, true);
    std::size_t found = 0;
    for (auto _ : state) {
        found = world.panel->GetCraftableCards().size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["craftable"] = static_cast<double>(found);
}
BENCHMARK(BM_CraftableCards)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
