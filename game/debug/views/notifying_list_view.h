#pragma once
// A list view that reports each selection check to its owner.
#include <functional>

#include "game/ui/list_item_view.h"
#include "game/ui/ui_list_view.h"

class NotifyingListView : public UIListView<ListItemView> {
public:
    std::function<void(bool)> OnSelectionEnsured;

    // The base's check, then the callback with true (nothing without one).
    void EnsureSelection() override;
};
