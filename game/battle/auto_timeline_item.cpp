/*
 * Draws one recorded segment as a bar placed by anchors. OnDataChanged stores the segment and
 * Layout draws from that copy, so the data has to arrive before the layout. The total comes from
 * the caller, since an item knows only its own segment.
 */
#include "game/battle/auto_timeline_item.h"

#include <string>

#include "game/battle/auto_segment_entry.h"
#include "platform/core/type_registry.h"

void AutoTimelineItem::RegisterType(platform::TypeRegistry& registry) {
    // A repeated call must not add the type a second time.
    if (registry.find<AutoTimelineItem>()) return;
    registry.add<AutoTimelineItem>("AutoTimelineItem")
        .base<ListItemView>()
        .field("Bar", &AutoTimelineItem::Bar)
        .field("Label", &AutoTimelineItem::Label);
}

void AutoTimelineItem::Layout(int32_t total) {
    if (Bar) Bar->setColor(Segment.Kind == kIdleKind ? kIdleColor : kActionColor);
    if (Label) Label->setText(std::to_string(Segment.Length));
    platform::RectTransform* const rect = dynamic_cast<platform::RectTransform*>(&transform());
    if (!rect) return;
    float from = 0.0f;
    float to = 0.0f;
    // With a total of 100, a segment starting at 20 with length 30 ends at step 49, so its anchors
    // run from 0.2 to 0.49. A total of 0 skips the division.
    if (total != 0) {
        from = static_cast<float>(Segment.Start) / static_cast<float>(total);
        to = static_cast<float>(Segment.End()) / static_cast<float>(total);
    }
    rect->setAnchorMin({from, 0.0f});
    rect->setAnchorMax({to, 1.0f});
    rect->setAnchoredPosition({0.0f, 0.0f});
}

void AutoTimelineItem::OnDataChanged() {
    ListItemView::OnDataChanged();
    // Data of another type leaves the earlier segment in place.
    if (const platform::Ref<AutoSegmentEntry> entry = Data().as<AutoSegmentEntry>()) Segment = entry->Segment;
}
