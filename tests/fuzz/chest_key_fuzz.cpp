// A chest key reply through ApiService::UseInventoryItem's handler, and the same text as the granted
// list of the opening with a key. Every input ends in exactly one of: the error callback, or the call
// that follows (the key's purchase, the granted items handed on for processing).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game/backend/api_service.h"
#include "game/data/inventory_item.h"
#include "game/backend/playfab/i_store_service.h"
#include "game/backend/services/user_data_store.h"
#include "platform/core/runtime.h"
#include "tests/fuzz/inventory_fuzz_catalog.h"
#include "tests/fuzz/scripted_transport.h"

namespace {

int outcomes = 0;

// Takes the purchase and answers nothing: reaching it is the outcome.
class CountingStore : public IStoreService {
public:
    void GetStoreItems(StoreItemsCallback, ApiErrorCallback, RetryPolicy,
                       const std::optional<std::string>&) override {}
    void GetCatalog(CatalogCallback, ApiErrorCallback, RetryPolicy) override {}
    void PurchaseItem(const StoreItem&, const std::string&, PurchaseCallback, ApiErrorCallback, RetryPolicy,
                      const std::optional<std::string>&) override {
        ++outcomes;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static platform::Runtime runtime;
    static ScriptedTransport transport;
    static CountingStore store;
    static ApiService api;
    static const auto chest = std::make_shared<InventoryItem>("chest-1", FuzzDefinition("chest_wood"));
    if (!api.UserData) {
        api.UserData = std::make_unique<UserDataStore>();
        api.UserData->StoreItems = std::make_shared<std::vector<StoreItem>>(
            std::vector<StoreItem>{StoreItem(FuzzDefinition("key_chest"), PriceTable({{"HC", 10}}))});
        api.Transport = &transport;
        api.StoreApi = &store;
        api.set_ProcessGrantedItemsHandler([](const auto&, auto, auto, const std::string&) { ++outcomes; });
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto failed = [](const std::string&) { ++outcomes; };

    transport.answers[ApiService::kChestKeyFunction] = text;
    outcomes = 0;
    api.UseInventoryItem(
        chest, [] { std::abort(); }, failed);
    if (outcomes != 1) std::abort();

    transport.answers[ApiService::kOpenChestFunction] = text;
    outcomes = 0;
    api.OpenChestWithKey(
        "chest-1", "key-1", "chest_wood", [] { std::abort(); }, failed);
    if (outcomes != 1) std::abort();
    return 0;
}
