/*
 * Wraps each entry in an item it owns and hands the list base raw pointers to those items.
 */
#include "game/debug/views/icon_amount_list_view.h"

void IconAmountListView::SetEntries(const Entries& entries, int minimumCount, DoneCallback onDone) {
    // A call during a running build is dropped whole: the old entries stay and onDone is not
    // called.
    if (Building()) return;
    if (!Template() && ItemTemplate) SetTemplate(ItemTemplate);
    // The clearing fill releases the old item views before their data goes.
    std::vector<std::unique_ptr<IconAmountItem>> previous = std::move(bound_);
    bound_.clear();
    DataList data;
    data.reserve(entries.size());
    for (const std::shared_ptr<IconAmountEntry>& entry : entries) {
        // Held by unique_ptr, so the items keep their addresses while the vector grows.
        bound_.push_back(std::make_unique<IconAmountItem>(entry));
        data.emplace_back(bound_.back().get());
    }
    SetItems(data, nullptr, minimumCount, true, std::move(onDone));
}

void IconAmountListView::ClearEntries() { SetEntries({}, 0, {}); }
