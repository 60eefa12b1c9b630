// The fighter-state reply (a JSON object from fighter instance id to state record) through
// ApiService::RequestFighterStates and UserDataStore::SetUnits over three owned fighter items. A reply
// either replaces the fighters, each at a level of at least 1, or ends on the error path before the
// store's fighters change.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/backend/api_service.h"
#include "game/data/timed_item_def.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/unit_item.h"
#include "game/data/master_data_store.h"
#include "platform/core/runtime.h"
#include "tests/fuzz/scripted_transport.h"

namespace {

// Each input becomes, byte for byte, the scripted answer to the fighter-state request, and the
// parsed states go to the store together with three fixed items. Master data and items are built
// once; the transport, service and store also outlive an input, so the fighters one input placed
// are the starting point of the next. The callbacks record which outcome happened, and the checks
// after the request follow it.
void SetUpMasterData() {
    MasterDataStore& store = MasterDataStore::Instance();
    RarityRow rarity;
    store.Rarities.Set(0, std::make_shared<RarityDefinition>(rarity));
    for (const int id : {7, 8}) {
        FighterRow fighter;
        fighter.id = id;
        fighter.key = "f" + std::to_string(id);
        fighter.baseHp = 100;
        fighter.fighterClass = "Striker";
        store.Fighters.Set(id, std::make_shared<FighterDefinition>(fighter));
    }
}

UserDataStore::Items OwnedItems() {
    UserDataStore::Items items;
    // Items a and c share fighter 7, so only the instance id tells them apart. The second value
    // doubles as the metadata id, the text form of ids 7 and 8 in the master data.
    for (const auto& [instance, fighter] :
         {std::pair<const char*, const char*>{"a", "7"}, {"b", "8"}, {"c", "7"}}) {
        auto definition = std::make_shared<CatalogItemDef>();
        definition->ItemId = std::string("fighter_") + fighter;
        auto item = std::make_shared<UnitItem>();
        item->Init(instance, {}, definition);
        item->MetadataId = fighter;
        items.push_back(item);
    }
    return items;
}

std::shared_ptr<ItemCatalog> BoostCatalog() {
    auto boost = std::make_shared<TimedItemDef>();
    boost->ItemId = "boost";
    boost->DurationMinutes = 60;
    return std::make_shared<ItemCatalog>(IItemCatalog::Definitions{boost});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static platform::Runtime runtime;
    static const bool ready = (SetUpMasterData(), true);
    (void)ready;
    static ScriptedTransport transport;
    static ApiService api;
    static const UserDataStore::Items items = OwnedItems();
    if (!api.UserData) {
        api.UserData = std::make_unique<UserDataStore>();
        api.Transport = &transport;
    }
    UserDataStore& store = *api.UserData;
    store.Catalog = BoostCatalog();
    transport.answers[ApiService::kFighterStatesFunction] =
        std::string(reinterpret_cast<const char*>(data), size);
    // The store may still hold fighters from earlier inputs, so a failed reply is compared with
    // this sequence and not with an empty one.
    const std::vector<UserDataStore::Unit> before(store.Units.begin(), store.Units.end());
    int outcomes = 0;
    bool failed = false;
    api.RequestFighterStates(
        [&](const ApiService::States& states) {
            // A state the store cannot apply throws here and reaches the error path instead.
            store.SetUnits(items, &states);
            // Counted after SetUnits: if that throws, the count is still 0 and the error callback
            // brings it to 1. Counting first would give 2 and abort below.
            ++outcomes;
        },
        [&](const std::string&) {
            ++outcomes;
            failed = true;
        });
    if (outcomes != 1) std::abort();
    if (failed) {
        if (std::vector<UserDataStore::Unit>(store.Units.begin(), store.Units.end()) != before) std::abort();
        return 0;
    }
    // Measured against the items, not the reply: three units are expected however many instances
    // the reply names.
    if (store.Units.get_Count() != items.size()) std::abort();
    for (const auto& unit : store.Units) {
        if (unit->get_Level() < 1) std::abort();
    }
    return 0;
}
