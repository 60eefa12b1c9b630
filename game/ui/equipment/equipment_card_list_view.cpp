/*
 * Picks the equipment to list, wraps each item in a handle the list can bind, and pushes callbacks
 * and player data into the cards. Setup selects the items and passes them to Show, which stores
 * the callbacks and source before starting the build. When the build is done, Refresh hands those
 * stored values to the cards. The handles in bound_ are owned here, while the item models are
 * shared with the source.
 */
#include "game/ui/equipment/equipment_card_list_view.h"

#include <algorithm>
#include <utility>

#include "game/data/item_type.h"
#include "game/backend/playfab/store_item.h"
#include "game/data/inventory_index.h"
#include "game/ui/equipment/equipment_names.h"

EquipmentCardListView::ItemList EquipmentCardListView::SelectItems(
    const EquipmentCardSource& source, const std::vector<EquipmentCategory>& categories, bool linkOffers) {
    // Gear offers are collected once up front, so the search for each item skips other goods and
    // offers without a definition.
    std::vector<std::shared_ptr<StoreItem>> offers;
    for (const std::shared_ptr<StoreItem>& offer : source.StoreItems) {
        if (offer && offer->get_Definition() && offer->get_Definition()->get_ItemType() == ItemType::Gear)
            offers.push_back(offer);
    }
    ItemList kept;
    for (const std::shared_ptr<EquipmentItemModel>& item : source.Equipment) {
        if (!item || !item->Definition) continue;
        if (std::find(categories.begin(), categories.end(), item->Definition->Category) == categories.end())
            continue;
        if (linkOffers) {
            // This writes to the shared model, so others holding the item see the change. Clearing
            // first drops a link from an earlier call when no offer matches now.
            item->StoreOffer = nullptr;
            for (const std::shared_ptr<StoreItem>& offer : offers) {
                if (offer->get_Definition()->get_ItemId() == item->Definition->CatalogItemId) {
                    item->StoreOffer = offer;
                    break;
                }
            }
        }
        kept.push_back(item);
    }
    // Stability keeps items of equal value in the source's order: values 3, 1, 3 become 1, 3, 3
    // with the first 3 still ahead of the second.
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
        return a->Definition->Value < b->Definition->Value;
    });
    return kept;
}

void EquipmentCardListView::Setup(const EquipmentCardSource& source,
                                  EquipmentCardView::ViewCallback onSelected,
                                  EquipmentCardView::ViewCallback onAction,
                                  EquipmentCardView::CountCallback onCountChanged,
                                  const std::vector<EquipmentCategory>& categories) {
    Show(source, SelectItems(source, categories, true), std::move(onSelected), std::move(onAction),
         std::move(onCountChanged));
}

void EquipmentCardListView::Show(const EquipmentCardSource& source, ItemList items,
                                 EquipmentCardView::ViewCallback onSelected,
                                 EquipmentCardView::ViewCallback onAction,
                                 EquipmentCardView::CountCallback onCountChanged) {
    // Only the address is kept, and later refreshes read through it.
    source_ = &source;
    onSelected_ = std::move(onSelected);
    onAction_ = std::move(onAction);
    onCountChanged_ = std::move(onCountChanged);
    // The callbacks and items are stored before SetItems because its completion callback runs
    // Refresh, which reads them.
    items_ = std::move(items);
    // The previous handles stay alive until the new build has replaced the items bound to them.
    std::vector<std::unique_ptr<EquipmentCardData>> previous = std::move(bound_);
    bound_.clear();
    DataList data;
    for (const std::shared_ptr<EquipmentItemModel>& item : items_) {
        // Each handle has its own allocation, so the pointers put in data stay valid when bound_
        // grows.
        bound_.push_back(std::make_unique<EquipmentCardData>(item));
        data.emplace_back(bound_.back().get());
    }
    // The old handles travel inside the completion callback and are released there, before the
    // refresh. The shared pointer is needed because std::function requires a copyable callable and
    // a vector of unique_ptr is not.
    SetItems(data, nullptr, 0, true,
             [this, kept = std::make_shared<decltype(previous)>(std::move(previous))] {
                 kept->clear();
                 Refresh();
             });
}

void EquipmentCardListView::SetCallbacks(EquipmentCardView::ViewCallback onSelected,
                                         EquipmentCardView::ViewCallback onAction) {
    // The count callback stays as it was; the refresh gives the new callbacks to cards that
    // already exist.
    onSelected_ = std::move(onSelected);
    onAction_ = std::move(onAction);
    Refresh();
}

void EquipmentCardListView::Refresh() {
    EnsureSelection();
    for (const platform::Ref<EquipmentCardView>& card : Items()) {
        card->OnSelected = onSelected_;
        card->OnAction = onAction_;
        card->OnCountChanged = onCountChanged_;
        card->PlayerData = source_;
        // The limit first: the card's refresh sets its buy button from it.
        if (source_ && source_->Inventory) card->RefreshMaxCount(*source_->Inventory);
        card->RefreshFromStore();
    }
}

void EquipmentListView::Setup(const EquipmentCardSource& source, EquipmentCardView::ViewCallback onSelected,
                              EquipmentCardView::ViewCallback onAction,
                              EquipmentCardView::CountCallback onCountChanged) {
    // Offers are not linked here, so each item keeps the StoreOffer it already has.
    Show(source,
         SelectItems(source, {static_cast<EquipmentCategory>(EquipmentNames::kListedCategory)}, false),
         std::move(onSelected), std::move(onAction), std::move(onCountChanged));
}
