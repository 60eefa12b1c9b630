#pragma once
// The store offers of single items in the team dialog: every bundle offer of the store whose first
// entry is an item with an equipment definition, as a card linked to its offer, ordered by value.
#include <memory>

#include "game/backend/playfab/store_item.h"
#include "game/ui/equipment/equipment_card_list_view.h"

class UserDataStore;

class StoreItemListView : public EquipmentCardListView {
public:
    // The offer's catalog definition is a bundle.
    static bool IsBundleOffer(const StoreItem& offer);
    static int GetSortValue(const EquipmentItemModel& item);
    // The models of the source's bundle offers, ordered by value (equal values in store order); an
    // offer whose item has no equipment definition is left out with a warning.
    static ItemList BuildOffers(const EquipmentCardSource& source);

    // The source must outlive the list (the cards refresh from it).
    void SetItems(const EquipmentCardSource& source, EquipmentCardView::ViewCallback use,
                  EquipmentCardView::ViewCallback buy, EquipmentCardView::CountCallback preview);
};
