#pragma once
// Two list views over plain item views: one with nothing of its own, one that reports its selection
// after making sure one item is selected.
#include <functional>

#include "game/ui/list_item_view.h"
#include "game/ui/ui_list_view.h"

class OfferListView : public UIListView<ListItemView> {};

class SelectableListView : public UIListView<ListItemView> {
public:
    std::function<void(bool)> SelectionCallback;

    void EnsureSelection() override {
        UIListView<ListItemView>::EnsureSelection();
        if (SelectionCallback) SelectionCallback(true);
    }
};
