#pragma once
// A grid of owned cards that pages by its grid layout: as many columns as the grid's width holds, the
// grid's row count per page, and inert slots that fill the last page.
#include <vector>

#include "game/data/owned_card_model.h"
#include "game/ui/list_item_view.h"
#include "game/ui/paged_scroll_view.h"
#include "game/ui/ui_list_view.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/rect_transform.h"

class CardGridView : public UIListView<ListItemView> {
public:
    static constexpr int kAllTypes = -1;
    static constexpr const char* kPageRoutine = "CardGridPages";

    platform::Ref<platform::GridLayoutGroup> Grid;
    platform::Ref<platform::RectTransform> GridRect;
    // Pages through the grid, when it has a pager: rebuilt with the page count once the slots stand.
    platform::Ref<PagedScrollView> Pager;
    // A card type, or every type.
    int CardTypeFilter = kAllTypes;

    // Orders the cards, keeps those of the filter's type and fills whole pages.
    void SetCards(const std::vector<platform::Ref<OwnedCardModel>>& cards, int minimumCount = 0,
                  DoneCallback onDone = {});
    // Card id order; the grid applies it before the type filter.
    static bool ComesBefore(const platform::Ref<OwnedCardModel>& a, const platform::Ref<OwnedCardModel>& b);

    int get_Width() const { return width_; }
    int get_Columns() const { return columns_; }
    int get_ItemsPerPage() const { return itemsPerPage_; }
    int get_PageCount() const { return pageCount_; }
    const std::vector<platform::Ref<OwnedCardModel>>& get_AllCards() const { return allCards_; }

private:
    platform::Routine PageRoutine();
    // The slots past the cards take no clicks and no rays, and lose their drag cell.
    void MakeSpareSlotsInert();

    std::vector<platform::Ref<OwnedCardModel>> allCards_;
    int width_ = 0;
    int columns_ = 0;
    int itemsPerPage_ = 0;
    int pageCount_ = 0;
};
