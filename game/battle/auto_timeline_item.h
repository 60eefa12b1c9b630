#pragma once
// One segment on the auto-play timeline: a bar across its share of the timeline's width, coloured
// by whether the fighter was idle (no input held) or acting.
#include <cstdint>

#include "game/battle/auto_segment.h"
#include "game/ui/list_item_view.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"
#include "platform/math/color.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

class AutoTimelineItem : public ListItemView {
public:
    // Under the list item base (RegisterUiTypes), so prefabs copy its references.
    static void RegisterType(platform::TypeRegistry& registry);

    // The kind drawn in the idle colour.
    static constexpr int32_t kIdleKind = 0;
    static constexpr platform::Color kIdleColor{0.4f, 0.4f, 0.4f, 1.0f};
    static constexpr platform::Color kActionColor{1.0f, 0.6f, 0.1f, 1.0f};

    platform::Ref<platform::Graphic> Bar;
    platform::Ref<platform::Text> Label;
    AutoSegment Segment;

    // Places the bar from the segment's start to its end, as fractions of the total; with a total of
    // 0 (an empty recording) the bar sits at the left edge with no width.
    void Layout(int32_t total);
    // Takes the segment of its data (an AutoSegmentEntry).
    void OnDataChanged() override;
};
