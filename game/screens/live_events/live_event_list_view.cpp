/*
 * Turns events into card data for the base list, and rebuilds the pages after the base has settled
 * its selection.
 */
#include "game/screens/live_events/live_event_list_view.h"

void LiveEventListView::EnsureSelection() {
    UIListView<LiveEventListItem>::EnsureSelection();
    // 0: the page count follows the content's children.
    if (Pages) Pages->Rebuild(0);
}

void LiveEventListView::SetEvents(const std::vector<LiveEventData::Event>& events, DoneCallback onDone) {
    SetItems(data_.Make(events), nullptr, 0, true, std::move(onDone));
}
