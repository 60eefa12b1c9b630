// A server item instance through InventoryItemFactory::Create and into an InventoryIndex: any instance
// either becomes an item that the index finds again, or fails with the catalog's or the handler's error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "game/data/inventory_index.h"
#include "game/backend/inventory_item_factory.h"
#include "game/backend/playfab/catalog_item_factory.h"
#include "game/backend/playfab/item_catalog.h"
#include "game/data/timed_activity.h"
#include "platform/backend/title_data.h"

namespace {

// The input is parsed as a JSON object and copied field by field into a server item instance,
// which the factory turns into an item using the definitions in this catalog. The item is then
// indexed, looked up, printed, updated from the same instance and removed. Timed items are also
// queried at the extremes of the clock. Input that fails in parsing or creation ends early, but an
// exception after that point is not caught and ends the run.
constexpr const char* kCatalog = R"({"defaultVersion":"main","versions":{"main":[
 {"itemId":"card_jab","itemClass":"Card","customData":"{\"metadataId\":\"1\"}"},
 {"itemId":"fighter_kaito","itemClass":"Fighter","customData":"{\"metadataId\":\"1\"}"},
 {"itemId":"eq.gloves","itemClass":"Gear","customData":"{\"metadataId\":\"1\"}"},
 {"itemId":"boost_xp","itemClass":"Boost","customData":"{\"metadataId\":\"2\",\"durationMinutes\":\"30\"}"},
 {"itemId":"potion_health","itemClass":"Consumable"},
 {"itemId":"chest_starter","itemClass":"Chest","container":[],
  "customData":"{\"duration\":240,\"tiers\":[{\"minutes\":60,\"reward\":\"s\"},{\"minutes\":720,\"reward\":\"l\"}]}"}]}})";

// Built once on first use and const from then on, so inputs share the definitions without being
// able to change them through this reference.
const InventoryItemFactory& Factory() {
    static const InventoryItemFactory factory = [] {
        const auto title = platform::backend::TitleData::Parse(kCatalog, {}, {});
        const CatalogItemFactory definitions;
        IItemCatalog::Definitions list;
        for (const auto& item : *title.Catalog("")) list.push_back(definitions.Create(item));
        InventoryItemFactory made;
        made.SetContext(std::make_shared<ItemCatalog>(std::move(list)));
        return made;
    }();
    return factory;
}

template <class T>
void Take(const nlohmann::json& doc, const char* key, T& into) {
    // An absent key leaves the field at its default, while a value of the wrong type makes get
    // throw, which the caller treats as input to skip.
    if (const auto it = doc.find(key); it != doc.end()) into = it->get<T>();
}
// The kit hands over whole numbers in range only.
template <class T>
void Take(const nlohmann::json& doc, const char* key, std::optional<T>& into) {
    const auto it = doc.find(key);
    // For an optional field null counts as absent, whereas a null for a plain string field throws.
    if (it == doc.end() || it->is_null()) return;
    if constexpr (std::is_integral_v<T>) {
        // Tested before get, which would convert silently: 1.5 would become 1.
        if (!it->is_number_integer()) throw std::domain_error("not an integer");
        // The parser stores non-negative integers as unsigned, so these are compared unsigned.
        // Read as signed, 18446744073709551615 would turn into -1 and could pass the range test.
        const bool inRange = it->is_number_unsigned()
                                 ? it->get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<T>::max())
                                 : it->get<std::int64_t>() >= std::numeric_limits<T>::min() &&
                                       it->get<std::int64_t>() <= std::numeric_limits<T>::max();
        if (!inRange) throw std::domain_error("out of range");
    }
    into = it->get<T>();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::backend::ItemInstance server;
    try {
        const auto doc = nlohmann::json::parse(data, data + size);
        // On an array or a number, find answers end() instead of throwing, so without this test
        // such a document would pass as an instance with default fields.
        if (!doc.is_object()) return 0;
        Take(doc, "ItemInstanceId", server.ItemInstanceId);
        Take(doc, "ItemId", server.ItemId);
        Take(doc, "ItemClass", server.ItemClass);
        Take(doc, "PurchaseDate", server.PurchaseDate);
        Take(doc, "RemainingUses", server.RemainingUses);
        Take(doc, "CustomData", server.CustomData);
    } catch (const nlohmann::json::exception&) {
        return 0;  // not an item instance the kit would hand over
    } catch (const std::domain_error&) {
        return 0;
    }
    std::shared_ptr<InventoryItem> item;
    try {
        item = Factory().Create(server);
    } catch (const std::out_of_range&) {
        return 0;
    } catch (const std::invalid_argument&) {
        return 0;
    }
    InventoryIndex index;
    index.Add(item);
    // The index is new for each input, so exactly one item can match, and the lookup has to return
    // the same object, not an equal one.
    if (index.Get(server.ItemInstanceId) != item ||
        index.GetItemsById<InventoryItem>(server.ItemId).size() != 1)
        std::abort();
    (void)item->ToString();
    if (const auto timed = std::dynamic_pointer_cast<TimedActivity>(item)) {
        // The smallest and largest time points push the elapsed-time arithmetic to its limits,
        // with the present as the ordinary case; a tier value has to come back at all three.
        for (const auto now : {TimedActivity::Clock::time_point::min(), TimedActivity::Clock::now(),
                               TimedActivity::Clock::time_point::max()}) {
            if (timed->GetTierValue(now).empty()) std::abort();
            (void)timed->GetRemainingMinutes(now);
        }
    }
    // Updating from the record the item was created from exercises the update path on an item the
    // index already holds.
    Factory().Update(*item, server);
    // The predicate accepts every entry, so the removal has to leave the index empty.
    index.RemoveWhere([](const std::string&) { return true; });
    if (index.Count() != 0) std::abort();
    return 0;
}
