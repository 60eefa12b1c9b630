// A server fighter record through OwnedUnitModel: the input is a JSON object with the catalog record's
// custom data, the health values, the mastery id texts and a server deck record. Any input either builds
// a fighter whose health stays within its bounds, whose battle mastery texts are JSON arrays and whose
// decks hold only known cards within the deck size, or builds nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/backend/api_service.h"
#include "game/data/catalog_item_def.h"
#include "game/data/fighter_record.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_unit_model.h"
#include "platform/core/object.h"
#include "platform/core/runtime.h"

namespace {

void SetUpMasterData() {
    MasterDataStore& store = MasterDataStore::Instance();
    RarityRow rarity;
    rarity.rarity = 2;
    rarity.knockOutSeconds = 600;
    rarity.regenPerMinute = 5;
    store.Rarities.Set(2, std::make_shared<RarityDefinition>(rarity));
    FighterRow fighter;
    fighter.id = 1001;
    fighter.key = "hero";
    fighter.rarity = 2;
    fighter.baseHp = 100;
    fighter.fighterClass = "Striker";
    store.Fighters.Set(1001, std::make_shared<FighterDefinition>(fighter));
    const char* kinds[] = {"Flat", "Add", "Multiplier", "Count"};
    for (int id = 1; id <= 4; ++id) {
        MasteryRow row;
        row.id = id;
        row.name = "m" + std::to_string(id);
        row.nodeKind = "Stat";
        row.target = id % 2 ? "Main" : "Option";
        row.stat = "Power";
        row.bonusKind = kinds[id - 1];
        row.value = 1.5f * static_cast<float>(id);
        store.Masteries.Set(id, std::make_shared<MasteryDefinition>(row));
    }
    for (int id = 10; id <= 12; ++id) {
        CardRow card;
        card.id = id;
        card.fighterId = 1001;
        card.cardType = "Attack";
        store.Cards.Set(id, std::make_shared<CardDefinition>(card));
    }
    store.GameParameters.Set(
        CardDeck::kDeckSizeParameter,
        std::make_shared<MasterParam<float>>(CardDeck::kDeckSizeParameter, std::vector<float>{4.0f}));
}

// The deck record as the server sends it, built in by the API service's deck step.
void AddDeck(OwnedUnitModel& unit, const nlohmann::json& input) {
    const auto it = input.find("deck");
    if (it == input.end()) return;
    FighterDeckRecord record;
    try {
        record = platform::backend::RecordJson::Read<FighterDeckRecord>(
            nlohmann::ordered_json::parse(it->dump()), "deck");
    } catch (const std::exception&) {
        return;  // not a deck record
    }
    const std::size_t before = unit.Decks.size();
    ApiService::AddFighterDeck(unit, record);
    if (unit.Decks.size() != before + 1) std::abort();
    const CardDeck& deck = *unit.Decks.back();
    if (deck.get_Cards().size() > 4 || deck.get_Name() != record.name || deck.get_DeckId() != record.id)
        std::abort();
    for (const auto& card : deck.get_Cards()) {
        if (!MasterDataStore::Instance().Cards.TryGet(std::stoi(card->CardId))) std::abort();
    }
    if (deck.get_IsActive() && unit.GetActiveDeckIndex() < 0) std::abort();
    // The card models belong to the runtime, which lives across inputs.
    for (const auto& card : deck.get_Cards()) platform::Object::DestroyImmediate(card);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static platform::Runtime runtime;
    static const bool ready = (SetUpMasterData(), true);
    (void)ready;
    const nlohmann::json input = nlohmann::json::parse(
        reinterpret_cast<const char*>(data), reinterpret_cast<const char*>(data) + size, nullptr, false);
    if (!input.is_object()) return 0;
    CatalogItemDef record;
    record.ItemId = "fighter";
    const auto custom = input.find("customData");
    if (custom != input.end() && custom->is_string()) record.CustomData = custom->get<std::string>();
    std::shared_ptr<OwnedUnitModel> unit;
    try {
        unit = OwnedUnitModel::FromServerRecord(record, OwnedUnitModel::Own);
    } catch (const std::exception&) {
        return 0;  // custom data that is not a JSON object of texts
    }
    if (!unit) return 0;
    const auto number = [&input](const char* key) {
        const auto it = input.find(key);
        return it != input.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
    };
    const int hp = static_cast<int>(number("hp"));
    const int maxHp = static_cast<int>(number("maxHp"));
    unit->SetHealth(hp, maxHp);
    unit->set_HpTimestamp(static_cast<double>(number("stamp")));
    unit->UpdateHealth();
    if (!unit->get_IsKnockedOut() && unit->get_Hp() < 1) std::abort();
    if (unit->get_Hp() > std::max(hp, maxHp)) std::abort();
    std::vector<std::string> ids;
    if (const auto it = input.find("masteries"); it != input.end() && it->is_array()) {
        for (const auto& id : *it) {
            if (id.is_string()) ids.push_back(id.get<std::string>());
        }
    }
    try {
        unit->SetMasteries(ids, "guid");
    } catch (const std::runtime_error&) {
        // Bonus kind 3 is refused by the rebuild.
    }
    if (!nlohmann::json::parse(unit->GetMasteryListJson()).is_array()) std::abort();
    if (!nlohmann::json::parse(unit->GetBaseMasteryJson()).is_array()) std::abort();
    AddDeck(*unit, input);
    return 0;
}
