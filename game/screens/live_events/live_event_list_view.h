#pragma once
// The home screen's list of live events, in its least form until the live-event screens land: the
// events it was given, its refresh and the pager that pages through them.
#include <memory>
#include <vector>

#include "game/data/live_event_model.h"
#include "game/framework/base_behaviour.h"
#include "game/ui/paged_scroll_view.h"
#include "platform/core/object.h"

class LiveEventListView : public BaseBehaviour {
public:
    using Events = std::vector<std::shared_ptr<LiveEventModel>>;

    platform::Ref<PagedScrollView> Pager;

    const Events& get_Events() const { return events_; }
    void SetItems(const Events& events) {
        events_ = events;
        ++fillCount_;
    }
    int get_FillCount() const { return fillCount_; }
    void Refresh() { ++refreshCount_; }
    int get_RefreshCount() const { return refreshCount_; }

private:
    Events events_;
    int refreshCount_ = 0;
    int fillCount_ = 0;
};
