#pragma once
// The list of reward entries: one RewardItemView per IconAmountEntry. It keeps the items' data alive
// for as long as they show it.
#include <memory>
#include <vector>

#include "game/data/icon_amount_entry.h"
#include "game/debug/views/reward_item_view.h"
#include "game/ui/ui_list_view.h"

class IconAmountListView : public UIListView<RewardItemView> {
public:
    using Entries = std::vector<std::shared_ptr<IconAmountEntry>>;

    // The item the list copies when it has no template of its own.
    platform::Ref<RewardItemView> ItemTemplate;

    // Replaces the items by views of the entries (at least minimumCount views) and calls onDone once
    // they are built.
    void SetEntries(const Entries& entries, int minimumCount, DoneCallback onDone);
    // Empties the list.
    void ClearEntries();

private:
    std::vector<std::unique_ptr<IconAmountItem>> bound_;
};
