#pragma once
// The menus' list of live-event cards, paged: the pages are rebuilt whenever the items are set.
#include <memory>
#include <vector>

#include "game/screens/live_events/live_event_data.h"
#include "game/screens/live_events/live_event_list_item.h"
#include "game/ui/paged_scroll_view.h"
#include "game/ui/ui_list_view.h"
#include "platform/core/object.h"

class LiveEventListView : public UIListView<LiveEventListItem> {
public:
    platform::Ref<PagedScrollView> Pages;

    void EnsureSelection() override;
    // One card per event; the list keeps the cards' data.
    void SetEvents(const std::vector<LiveEventData::Event>& events, DoneCallback onDone = {});

private:
    LiveEventDataSet data_;
};
