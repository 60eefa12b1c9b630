// A store answer (offers with their prices, as JSON the harness turns into the kit's records) through
// StoreService::GetStoreItems: the offers are the answer's items the catalog knows, in the answer's
// order, each with a price of 0 or more in every code; exactly one callback runs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "backend_fuzz_host.h"
#include "game/backend/playfab/store_service.h"
#include "inventory_fuzz_catalog.h"
#include "platform/backend/local_backend.h"

// Turns the input into a store answer, queues it on the shared backend host, asks the store
// service for its offers and checks what comes back against that same answer. Input that does not
// fit the expected JSON shape ends the run early, before the service is touched. The service and
// its catalog are set up once and serve every later input, while the host is reset before each
// exchange. Each exchange keeps one order: queue the answer, make the request, deliver, then read
// what the callbacks left behind.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto json = nlohmann::json::parse(data, data + size, nullptr, false);
    if (json.is_discarded() || !json.is_array()) return 0;
    platform::backend::GetStoreItemsResult answer;
    for (const auto& entry : json) {
        if (!entry.is_object() || !entry.contains("itemId") || !entry["itemId"].is_string()) return 0;
        platform::backend::StoreItem offer;
        offer.ItemId = entry["itemId"].get<std::string>();
        if (entry.contains("prices") && entry["prices"].is_object()) {
            for (const auto& [code, price] : entry["prices"].items()) {
                // The kit hands over whole numbers in range only.
                if (!price.is_number_integer()) return 0;
                const auto value = price.get<std::int64_t>();
                // Compared in 64 bits, before the narrowing cast: 2147483648 ends the run here
                // instead of wrapping to a negative int. A price of -5 is in range and goes on to
                // the service, which must not hand it out as negative.
                if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
                    return 0;
                offer.VirtualCurrencyPrices[code] = static_cast<int>(value);
            }
        }
        answer.Store.push_back(std::move(offer));
    }

    BackendFuzzHost& host = BackendFuzzHost::Get();
    static StoreService store = [] {
        StoreService made;
        made.Configure(std::make_shared<CatalogItemFactory>(), "main", "shop");
        return made;
    }();
    // The catalog once, from the harness's own catalog.
    static const bool loaded = [&] {
        platform::backend::GetCatalogItemsResult catalog;
        catalog.Catalog = *platform::backend::TitleData::Parse(kFuzzCatalog, {}, {}).Catalog("");
        host.Reset();
        host.Backend().AnswerNext(platform::backend::LocalBackend::kGetCatalogItems, catalog);
        bool done = false;
        store.GetCatalog([&](ItemCatalog&) { done = true; }, nullptr, nullptr);
        host.Deliver();
        return done;
    }();
    // Without a loaded catalog the offer checks below would have nothing to compare with, so a
    // failed set-up stops the run.
    if (!loaded) std::abort();

    host.Reset();
    host.Backend().AnswerNext(platform::backend::LocalBackend::kGetStoreItems, answer);
    int calls = 0;
    std::vector<StoreItem> offers;
    store.GetStoreItems(
        [&](const std::vector<StoreItem>& got) {
            ++calls;
            offers = got;
        },
        [&](const ApiError&) { ++calls; },
        [&](const ApiError&, std::function<void()>) {
            ++calls;
            return false;
        });
    host.Deliver();
    // All three callbacks add to the same count, so an error counts as the one call too; offers
    // then stays empty and the loop below has nothing to check.
    if (calls != 1) std::abort();
    std::size_t next = 0;
    for (const StoreItem& offer : offers) {
        // Walks the answer forward only. With an answer of A, X, B and offers A, B, next goes from
        // 0 to 1, skips X and finds B at 2; offers B, A would run off the end and abort.
        while (next < answer.Store.size() &&
               answer.Store[next].ItemId != offer.get_Definition()->get_ItemId())
            ++next;
        if (next == answer.Store.size()) std::abort();
        if (!FuzzCatalog()->FindById(offer.get_Definition()->get_ItemId())) std::abort();
        for (const std::string& code : offer.get_Prices().get_CurrencyCodes()) {
            if (offer.get_Prices().GetPrice(code) < 0) std::abort();
        }
        // Uses up the matched entry, so an item offered twice must also stand twice in the answer.
        ++next;
    }
    return 0;
}
