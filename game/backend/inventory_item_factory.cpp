/*
 * Turns server item instances into inventory items by way of a handler looked up under a key made
 * from the factory and the instance's item class. A table pairs class names with an item type and
 * a handler type; constructing a factory registers that table, so lookups made through an instance
 * come after registration. Create and Update then take the same path: require a catalog, fetch the
 * handler, let its Init fill the item. They differ in whether the item is new or the caller's own.
 */
#include "game/backend/inventory_item_factory.h"

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

#include "game/data/card_item.h"
#include "game/backend/consumable_item.h"
#include "game/data/counted_items.h"
#include "game/backend/duration_item.h"
#include "game/data/gear_item.h"
#include "game/backend/handler_registration.h"
#include "game/backend/item_handler.h"
#include "game/data/chest_item_def.h"
#include "game/data/metadata_item_def.h"
#include "game/data/timed_item_def.h"
#include "game/data/timed_activity.h"
#include "game/data/unit_item.h"
#include "game/framework/debug_log.h"
#include "game/framework/type_name_key.h"

namespace {

using DefaultHandler = PlainItemHandler<InventoryItem, CatalogItemDef>;
// Fixes the plain handler as the default for each row, the same default that Create and Update
// give to GetOrCreate.
template <class K, class H>
KindRegistration Kind(const char* name) {
    return RegisterKindAs<K, H, DefaultHandler>(name);
}

// The handler type decides which server fields reach the item: a counted handler passes on the
// remaining uses, a plain one does not. The class name stands twice in a row, as key and as
// argument, and the two must stay equal.
const std::map<std::string, KindRegistration>& Kinds() {
    static const std::map<std::string, KindRegistration> kinds{
        {"InventoryItem", Kind<InventoryItem, DefaultHandler>("InventoryItem")},
        {"CardItem", Kind<CardItem, CountedItemHandler<CardItem, CardItemDef>>("CardItem")},
        {"CountedItemA",
         Kind<CountedItemA, CountedItemHandler<CountedItemA, CatalogItemDef>>("CountedItemA")},
        {"CountedItemB",
         Kind<CountedItemB, CountedItemHandler<CountedItemB, CatalogItemDef>>("CountedItemB")},
        {"CountedItemC",
         Kind<CountedItemC, CountedItemHandler<CountedItemC, CatalogItemDef>>("CountedItemC")},
        {"CountedItemD",
         Kind<CountedItemD, CountedItemHandler<CountedItemD, CatalogItemDef>>("CountedItemD")},
        {"ConsumableItem",
         Kind<ConsumableItem, CountedItemHandler<ConsumableItem, CatalogItemDef>>("ConsumableItem")},
        {"UnitItem", Kind<UnitItem, PlainItemHandler<UnitItem, UnitItemDef>>("UnitItem")},
        {"GearItem", Kind<GearItem, CountedItemHandler<GearItem, GearItemDef>>("GearItem")},
        {"DurationItem", Kind<DurationItem, CountedItemHandler<DurationItem, TimedItemDef>>("DurationItem")},
        {"TimedActivity", Kind<TimedActivity, TimedActivityHandler<ChestItemDef>>("TimedActivity")},
    };
    return kinds;
}

}  // namespace

void InventoryItemFactory::RegisterTypes() {
    static std::once_flag once;
    // Concurrent first constructions wait here until registration has finished. If it throws, the
    // flag stays unset and the next construction tries again.
    std::call_once(once, [] {
        RegisterItemClasses(TypeNameKey<InventoryItemFactory>(), Kinds(),
                            &platform::backend::title_contract::item_class::Entry::itemKind);
    });
}

InventoryItemFactory::InventoryItemFactory() {
    RegisterTypes();
}

void InventoryItemFactory::SetContext(std::shared_ptr<const IItemCatalog> catalog) {
    if (!catalog) {
        DebugLog::LogError(kMissingContext);
        return;
    }
    catalog_ = std::move(catalog);
}

const IItemCatalog& InventoryItemFactory::Catalog() const {
    if (!catalog_) throw std::logic_error("InventoryItemFactory: no item catalog to build items with");
    return *catalog_;
}

std::shared_ptr<InventoryItem> InventoryItemFactory::Create(
    const platform::backend::ItemInstance& server) const {
    // Taken first, so a missing context throws before a handler is looked up or an item is made.
    const IItemCatalog& catalog = Catalog();
    const auto handler =
        ApiHandler::GetOrCreate<ItemHandler, DefaultHandler>(ApiHandler::BuildKey(*this, server.ItemClass));
    // The handler that creates the item also fills it, so its type check matches. If Init throws,
    // the half-filled item is released and the caller gets none.
    std::shared_ptr<InventoryItem> item = handler->Create();
    handler->Init(*item, server, catalog);
    return item;
}

// The handler follows the class in the server copy, not the type of the item passed in. When the
// two do not fit, the handler's cast fails and std::invalid_argument comes out.
void InventoryItemFactory::Update(InventoryItem& item, const platform::backend::ItemInstance& server) const {
    const IItemCatalog& catalog = Catalog();
    ApiHandler::GetOrCreate<ItemHandler, DefaultHandler>(ApiHandler::BuildKey(*this, server.ItemClass))
        ->Init(item, server, catalog);
}
