// A granted-items reply through ApiService::ProcessGrantedItems, then RewardSummary::Fill of what it
// gave: either the error callback runs, or the summary lists the records or stops with an exception.
#include <any>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "game/backend/api_service.h"
#include "game/data/bundle_item_def.h"
#include "game/data/chest_item_def.h"
#include "game/data/currency_item_def.h"
#include "game/backend/playfab/item_catalog.h"
#include "game/data/metadata_item_def.h"
#include "game/backend/reward_summary.h"
#include "game/backend/services/user_data_store.h"
#include "platform/core/runtime.h"
#include "tests/fuzz/inventory_fuzz_catalog.h"
#include "tests/fuzz/scripted_transport.h"

// Sends the input through the service as the answer to the granted-items function and, on success,
// fills a fresh summary from the records inside the callback. Service, transport and catalog are
// built on the first input and reused, while the answer is replaced each time.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static platform::Runtime runtime;
    static ScriptedTransport transport;
    static ApiService api;
    // The missing store marks the first input; later inputs skip the whole block, so the service
    // is registered once.
    if (!api.UserData) {
        api.UserData = std::make_unique<UserDataStore>();
        auto card = FuzzDefinition<CardItemDef>("card");
        card->MetadataId = "x";
        api.UserData->Catalog = std::make_shared<ItemCatalog>(IItemCatalog::Definitions{
            FuzzDefinition<CurrencyItemDef>("gems"), card, FuzzDefinition<UnitItemDef>("fighter"),
            FuzzDefinition<ChestItemDef>("chest"), FuzzDefinition<BundleItemDef>("bundle")});
        api.Transport = &transport;
        ServiceLocator::Register(api);
    }
    transport.answers[ApiService::kGrantedItemsFunction] =
        std::string(reinterpret_cast<const char*>(data), size);
    int outcomes = 0;
    api.ProcessGrantedItems(
        {},
        [&](const std::any& value) {
            ++outcomes;
            // The pointer form of any_cast answers null for another type instead of throwing, so a
            // wrong result type aborts on the next line.
            const auto* records = std::any_cast<std::vector<RewardRecord>>(&value);
            if (!records) std::abort();
            RewardSummary summary;
            try {
                summary.Fill(records);
            } catch (const std::exception&) {
            }
            // Checked even when Fill stopped halfway: two records may leave at most two
            // currencies, and a third aborts.
            if (summary.Currencies.size() > records->size()) std::abort();
        },
        [&](const std::string&) { ++outcomes; }, "fuzz");
    if (outcomes != 1) std::abort();
    return 0;
}
