/*
 * Sorts and filters owned cards, works out from the grid's measurements how many whole pages they
 * need, and asks the list base for that many slots. When the items are built, the spare slots are
 * made inert. The pager is rebuilt by PageRoutine on an active grid and directly by SetCards on an
 * inactive one.
 */
#include "game/ui/card_grid_view.h"

#include <algorithm>

#include "game/data/card_definition.h"
#include "game/ui/list_view_cell.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"

// A null card counts as id 0.
bool CardGridView::ComesBefore(const platform::Ref<OwnedCardModel>& a, const platform::Ref<OwnedCardModel>& b) {
    return (a ? a->get_CardId() : 0) < (b ? b->get_CardId() : 0);
}

void CardGridView::SetCards(const std::vector<platform::Ref<OwnedCardModel>>& cards, int minimumCount,
                            DoneCallback onDone) {
    // A call during a running build is dropped whole: the old cards stay and onDone is not run.
    if (Building()) return;
    allCards_ = cards;
    std::stable_sort(allCards_.begin(), allCards_.end(), &CardGridView::ComesBefore);
    DataList shown;
    for (const platform::Ref<OwnedCardModel>& card : allCards_) {
        if (!card) continue;
        // With a filter set, a card without a definition is left out.
        const bool matches = CardTypeFilter == kAllTypes ||
                             (card->get_Definition() && static_cast<int>(card->get_Definition()->CardType) == CardTypeFilter);
        if (matches) shown.emplace_back(card.get());
    }
    int slots = minimumCount;
    if (GridRect && Grid) {
        width_ = static_cast<int>(GridRect->rect().width);
        const float cell = Grid->cellSize.x + Grid->spacing.x;
        columns_ = cell > 0.0f ? static_cast<int>(static_cast<float>(width_) / cell) : 0;
        itemsPerPage_ = Grid->constraintCount * columns_;
        const int count = static_cast<int>(shown.size());
        // Rounds up: 13 cards at 4 columns and 3 rows make 12 per page, so 2 pages and 24 slots.
        // No cards give 0 slots, whatever minimumCount says.
        pageCount_ = itemsPerPage_ > 0 ? (count + itemsPerPage_ - 1) / itemsPerPage_ : 0;
        slots = pageCount_ * itemsPerPage_;
        StopCoroutine(kPageRoutine);
        if (gameObject().activeInHierarchy()) StartCoroutine(kPageRoutine, PageRoutine());
    }
    SetItems(shown, nullptr, slots, true, [this, onDone = std::move(onDone)] {
        MakeSpareSlotsInert();
        if (onDone) onDone();
    });
    // An inactive grid built its slots at once and runs no coroutine.
    if (Pager && GridRect && Grid && !gameObject().activeInHierarchy()) Pager->Rebuild(pageCount_);
}

// The slots of an active grid come over several frames; the pager waits for the last one.
platform::Routine CardGridView::PageRoutine() {
    // SetCards starts this routine before it calls SetItems, so the first wait lets the build
    // begin before Building is asked.
    co_await platform::NextFrame();
    while (Building()) co_await platform::NextFrame();
    if (Pager) Pager->Rebuild(pageCount_);
}

void CardGridView::MakeSpareSlotsInert() {
    for (const platform::Ref<ListItemView>& item : ItemViews()) {
        // An empty slot has null data, which fails the cast and so counts as spare.
        if (!item || dynamic_cast<const OwnedCardModel*>(item->Data().get())) continue;
        item->Clickable = false;
        // Read from the object: an item of an inactive grid has not woken yet.
        if (const platform::Ref<platform::CanvasGroup> group = item->gameObject().GetComponent<platform::CanvasGroup>()) {
            group->blocksRaycasts = false;
        }
        if (const platform::Ref<ListViewCell> cell = item->gameObject().GetComponent<ListViewCell>()) {
            platform::Object::Destroy(cell);
        }
    }
}
