/*
 * Builds catalog definitions by pairing each definition kind with the handler that fills it.
 * Kinds() holds that table by name, and RegisterTypes hands it once per run to the shared
 * item-class registration. The constructor triggers this, so a handler lookup in Create comes
 * after registration. Create then asks the handler of the item's class for an empty definition,
 * lets it read the item and returns the result.
 */
#include "game/backend/playfab/catalog_item_factory.h"

#include <map>
#include <mutex>
#include <string>

#include "game/backend/handler_registration.h"
#include "game/data/bundle_item_def.h"
#include "game/data/chest_item_def.h"
#include "game/data/currency_item_def.h"
#include "game/backend/playfab/item_def_handler.h"
#include "game/data/metadata_item_def.h"
#include "game/backend/playfab/plain_item_defs.h"
#include "game/data/timed_item_def.h"
#include "game/framework/type_name_key.h"

namespace {

using DefaultHandler = PlainDefHandler<CatalogItemDef>;
// Fixes DefaultHandler as the fallback for each kind, so a table row gives only its definition
// type, handler and name.
template <class K, class H>
KindRegistration Kind(const char* name) {
    return RegisterKindAs<K, H, DefaultHandler>(name);
}

// The table is a local static, built on the first call, so it does not depend on the
// initialization order of other files' globals.
const std::map<std::string, KindRegistration>& Kinds() {
    using S = ContentsSource;
    // Each row writes its kind name twice, as map key and as registration name; keep the two
    // equal. Keys must be unique, because a map keeps one row of a repeated key without any error.
    // The S::Bundle or S::Container argument tells a contents handler which of the two sources it
    // is for.
    static const std::map<std::string, KindRegistration> kinds{
        {"CatalogItemDef", Kind<CatalogItemDef, DefaultHandler>("CatalogItemDef")},
        {"BundleItemDef", Kind<BundleItemDef, ContentsDefHandler<BundleItemDef, S::Bundle>>("BundleItemDef")},
        {"PrefabItemDef", Kind<PrefabItemDef, ContentsDefHandler<PrefabItemDef, S::Bundle>>("PrefabItemDef")},
        {"StoreBundleItemDef",
         Kind<StoreBundleItemDef, ContentsDefHandler<StoreBundleItemDef, S::Bundle>>("StoreBundleItemDef")},
        {"ContainerItemDef",
         Kind<ContainerItemDef, ContentsDefHandler<ContainerItemDef, S::Container>>("ContainerItemDef")},
        {"ContainerBundleItemDef",
         Kind<ContainerBundleItemDef, ContentsDefHandler<ContainerBundleItemDef, S::Container>>(
             "ContainerBundleItemDef")},
        {"ChestItemDef", Kind<ChestItemDef, ContentsDefHandler<ChestItemDef, S::Container>>("ChestItemDef")},
        {"CatalogEntryItemDef", Kind<CatalogEntryItemDef, CatalogEntryDefHandler>("CatalogEntryItemDef")},
        {"CurrencyItemDef", Kind<CurrencyItemDef, CurrencyDefHandler>("CurrencyItemDef")},
        {"CardItemDef", Kind<CardItemDef, PlainDefHandler<CardItemDef>>("CardItemDef")},
        {"UnitItemDef", Kind<UnitItemDef, PlainDefHandler<UnitItemDef>>("UnitItemDef")},
        {"GearItemDef", Kind<GearItemDef, PlainDefHandler<GearItemDef>>("GearItemDef")},
        {"FighterItemDef", Kind<FighterItemDef, PlainDefHandler<FighterItemDef>>("FighterItemDef")},
        {"BasicItemDef", Kind<BasicItemDef, PlainDefHandler<BasicItemDef>>("BasicItemDef")},
        {"TimedItemDef", Kind<TimedItemDef, PlainDefHandler<TimedItemDef>>("TimedItemDef")},
        {"TicketItemDef", Kind<TicketItemDef, PlainDefHandler<TicketItemDef>>("TicketItemDef")},
        {"FighterUnlockItemDef",
         Kind<FighterUnlockItemDef, PlainDefHandler<FighterUnlockItemDef>>("FighterUnlockItemDef")},
    };
    return kinds;
}

}  // namespace

// Concurrent first callers wait until the registration is finished. If it throws, the flag stays
// unset and the next call tries again.
void CatalogItemFactory::RegisterTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterItemClasses(TypeNameKey<CatalogItemFactory>(), Kinds(),
                            &platform::backend::title_contract::item_class::Entry::definitionKind);
    });
}

CatalogItemFactory::CatalogItemFactory() {
    RegisterTypes();
}

std::shared_ptr<CatalogItemDef> CatalogItemFactory::Create(const platform::backend::CatalogItem& item) const {
    const auto handler =
        ApiHandler::GetOrCreate<ItemDefHandler, DefaultHandler>(ApiHandler::BuildKey(*this, item.ItemClass));
    std::shared_ptr<CatalogItemDef> definition = handler->Create();
    try {
        // Only CatalogDataError gets the item id put in front: "bad amount" for item gem_1 becomes
        // "catalog item gem_1: bad amount". Other exceptions pass unchanged, and in either case
        // the half-filled definition is not returned.
        handler->Init(*definition, item);
    } catch (const CatalogDataError& e) {
        throw CatalogDataError("catalog item " + item.ItemId + ": " + e.what());
    }
    return definition;
}
