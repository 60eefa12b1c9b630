#pragma once
// The auto-play panel's timeline: one item per segment of a controller's recording, each laid out as
// its share of the recording's total length.
#include <memory>
#include <vector>

#include "game/battle/auto_play_list_view.h"
#include "game/battle/auto_segment_entry.h"
#include "game/battle/auto_timeline_item.h"
#include "platform/core/object.h"

class FighterAutoController;

class AutoTimelineListView : public AutoPlayListView<AutoTimelineItem> {
public:
    // Fills the list with the controller's segments, then lays them out; ignored while a fill runs.
    void Show(std::shared_ptr<const FighterAutoController> controller);
    // Keeps a selection where one is required and lays every item out over the controller's total
    // length.
    void Refresh();
    const std::shared_ptr<const FighterAutoController>& get_Controller() const { return controller_; }

protected:
    void OnDestroy() override;

private:
    void ReleaseEntries();

    std::vector<platform::Ref<AutoSegmentEntry>> entries_;
    std::shared_ptr<const FighterAutoController> controller_;
};
