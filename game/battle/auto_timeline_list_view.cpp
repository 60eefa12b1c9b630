#include "game/battle/auto_timeline_list_view.h"

#include <utility>

#include "game/battle/auto_segment_entry.h"
#include "game/battle/fighter_auto_controller.h"

void AutoTimelineListView::Show(std::shared_ptr<const FighterAutoController> controller) {
    // Like every bulk build, a second one while the first still adds items is ignored; its entries
    // stay until the build is done.
    if (Building()) return;
    controller_ = std::move(controller);
    ReleaseEntries();
    DataList data;
    if (controller_) {
        for (const AutoSegment& segment : controller_->Segments()) {
            const platform::Ref<AutoSegmentEntry> entry =
                platform::ScriptableObject::CreateInstance<AutoSegmentEntry>();
            entry->Segment = segment;
            entries_.push_back(entry);
            data.push_back(entry);
        }
    }
    SetItems(data, nullptr, 0, true, [this] { Refresh(); });
}

void AutoTimelineListView::Refresh() {
    EnsureSelection();
    const int32_t total = controller_ ? controller_->TotalLength() : 0;
    for (const platform::Ref<AutoTimelineItem>& item : Items()) item->Layout(total);
}

void AutoTimelineListView::OnDestroy() {
    ReleaseEntries();
    AutoPlayListView<AutoTimelineItem>::OnDestroy();
}

void AutoTimelineListView::ReleaseEntries() {
    // The entries are the list's own; the items that show them are rebuilt with the new ones.
    for (const platform::Ref<AutoSegmentEntry>& entry : entries_) platform::Object::Destroy(entry);
    entries_.clear();
}
