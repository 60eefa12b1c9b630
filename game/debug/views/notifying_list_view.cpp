/*
 * Adds a notification after the inherited selection check has run.
 */
#include "game/debug/views/notifying_list_view.h"

void NotifyingListView::EnsureSelection() {
    UIListView<ListItemView>::EnsureSelection();
    if (OnSelectionEnsured) OnSelectionEnsured(true);
}
