#pragma once
// A list of shortcuts on a menu page: its details open the reward summary dialog with the list's data,
// and the shortcut screen opens on its first tab.
#include <memory>

#include "game/ui/list_item_view.h"
#include "game/ui/ui_list_view.h"

class RewardSummary;

class ShortcutListView : public UIListView<ListItemView> {
public:
    const std::shared_ptr<RewardSummary>& get_Data() const { return data_; }
    void set_Data(std::shared_ptr<RewardSummary> data) { data_ = std::move(data); }

    // Nothing without data.
    void OpenDetails();
    // Shows the shortcut screen alone and selects tab 0 of its tab selector once it is up.
    static void OpenShortcutScreen();

private:
    std::shared_ptr<RewardSummary> data_;
};
