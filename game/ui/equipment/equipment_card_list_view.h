#pragma once
// The player's equipment as cards: the items of the chosen categories, each linked to the store offer of
// its catalog item, ordered by value (equal values in the player's order).
#include <memory>
#include <vector>

#include "game/data/equipment_item_model.h"
#include "game/data/master_enums.h"
#include "game/ui/equipment/equipment_card_data.h"
#include "game/ui/equipment/equipment_card_source.h"
#include "game/ui/equipment/equipment_card_view.h"
#include "game/ui/ui_list_view.h"

class EquipmentCardListView : public UIListView<EquipmentCardView> {
public:
    using ItemList = std::vector<std::shared_ptr<EquipmentItemModel>>;

    // The source's items of those categories ordered by value; with linkOffers each gets the first gear
    // offer of its catalog item (none when absent).
    static ItemList SelectItems(const EquipmentCardSource& source,
                                const std::vector<EquipmentCategory>& categories, bool linkOffers);

    using UIListView<EquipmentCardView>::Setup;
    // The source is kept for the cards' refresh from the player's data; it must outlive the list.
    void Setup(const EquipmentCardSource& source, EquipmentCardView::ViewCallback onSelected,
               EquipmentCardView::ViewCallback onAction, EquipmentCardView::CountCallback onCountChanged,
               const std::vector<EquipmentCategory>& categories);
    void SetCallbacks(EquipmentCardView::ViewCallback onSelected, EquipmentCardView::ViewCallback onAction);
    void Refresh();

    const ItemList& get_Items() const { return items_; }

protected:
    void Show(const EquipmentCardSource& source, ItemList items, EquipmentCardView::ViewCallback onSelected,
              EquipmentCardView::ViewCallback onAction, EquipmentCardView::CountCallback onCountChanged);

private:
    const EquipmentCardSource* source_ = nullptr;
    ItemList items_;
    std::vector<std::unique_ptr<EquipmentCardData>> bound_;
    EquipmentCardView::ViewCallback onSelected_;
    EquipmentCardView::ViewCallback onAction_;
    EquipmentCardView::CountCallback onCountChanged_;
};

// The tutorial's equipment list: the chest items only, by value.
class EquipmentListView : public EquipmentCardListView {
public:
    void Setup(const EquipmentCardSource& source, EquipmentCardView::ViewCallback onSelected,
               EquipmentCardView::ViewCallback onAction, EquipmentCardView::CountCallback onCountChanged);
};
