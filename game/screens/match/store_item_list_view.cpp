/*
 * Turns the store's bundle offers into equipment cards. SetItems passes the source through
 * BuildOffers, which filters the offers, matches each one's first entry to an equipment
 * definition, links the resulting model to its offer and sorts; the base list's Show then displays
 * the models.
 */
#include "game/screens/match/store_item_list_view.h"

#include <algorithm>

#include "game/data/bundle_entry.h"
#include "game/data/bundle_item_def.h"
#include "game/data/item_type.h"
#include "game/data/master_data_store.h"
#include "game/framework/debug_log.h"
#include "game/screens/match/match_names.h"

// Tests the dynamic type as well as the type tag, because BuildOffers relies on a true result to
// static_cast the definition to BundleItemDef.
bool StoreItemListView::IsBundleOffer(const StoreItem& offer) {
    return offer.get_Definition() && offer.get_Definition()->get_ItemType() == ItemType::Bundle &&
           dynamic_cast<const BundleItemDef*>(offer.get_Definition().get()) != nullptr;
}

int StoreItemListView::GetSortValue(const EquipmentItemModel& item) {
    return item.Definition ? item.Definition->Value : 0;
}

StoreItemListView::ItemList StoreItemListView::BuildOffers(const EquipmentCardSource& source) {
    // Null definitions are dropped here so that the search below can dereference each element
    // without a test.
    std::vector<std::shared_ptr<const EquipmentDefinition>> definitions;
    for (const auto& [key, definition] : MasterDataStore::Instance().Equipment) {
        (void)key;
        if (definition) definitions.push_back(definition);
    }
    ItemList models;
    for (const std::shared_ptr<StoreItem>& offer : source.StoreItems) {
        if (!offer || !IsBundleOffer(*offer)) continue;
        const auto& bundle = static_cast<const BundleItemDef&>(*offer->get_Definition());
        if (!bundle.Contents || bundle.Contents->empty()) continue;
        // The first entry alone decides what the card shows; further entries of the bundle are not
        // looked at.
        const auto* entry = dynamic_cast<const BundleItemEntry*>(bundle.Contents->front().get());
        if (!entry) continue;
        const auto found = std::find_if(definitions.begin(), definitions.end(), [entry](const auto& definition) {
            return definition->CatalogItemId == entry->ItemId();
        });
        if (found == definitions.end()) {
            DebugLog::LogWarning(MatchNames::kMissingOfferItem, entry->ItemId());
            continue;
        }
        auto model = std::make_shared<EquipmentItemModel>(*found);
        // The dialog's buy path reads this link; a card without it cannot be bought.
        model->StoreOffer = offer;
        models.push_back(std::move(model));
    }
    // A stable sort keeps ties in store order: values 50, 10, 50 become 10, then the first 50,
    // then the second.
    std::stable_sort(models.begin(), models.end(),
                     [](const auto& a, const auto& b) { return GetSortValue(*a) < GetSortValue(*b); });
    return models;
}

void StoreItemListView::SetItems(const EquipmentCardSource& source, EquipmentCardView::ViewCallback use,
                                 EquipmentCardView::ViewCallback buy, EquipmentCardView::CountCallback preview) {
    // Show takes buy before use, while SetItems takes use before buy. Both have the same type, so
    // a swap would compile unnoticed.
    Show(source, BuildOffers(source), std::move(buy), std::move(use), std::move(preview));
}
