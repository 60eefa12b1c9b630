#pragma once
// One auto-play clip: its index, a gauge of how far its replay got and a bar per sample on its time
// line. The bars are made once from the bar template and reused; a bar's button selects its sample.
// As a list item it shows the clip of its clip entry.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/battle/auto_clip.h"
#include "game/battle/auto_sample_bar_item_view.h"
#include "game/ui/list_item_view.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class AutoClipItemView : public ListItemView {
public:
    // Called with the sample whose bar was clicked.
    std::function<void(const AutoSample*)> SampleSelected;

    platform::Ref<platform::Text> IndexText;
    platform::Ref<platform::Image> Gauge;
    // Copied per sample under BarParent.
    platform::Ref<AutoSampleBarItemView> BarTemplate;
    platform::Ref<platform::GameObject> BarParent;

    // Shows the clip (null hides its bars); index < 0 leaves the index text alone.
    void SetClip(std::shared_ptr<const AutoClip> clip, int index);
    const std::shared_ptr<const AutoClip>& get_Clip() const { return clip_; }
    void SetProgress(float progress);
    const std::vector<platform::Ref<AutoSampleBarItemView>>& get_Bars() const { return bars_; }
    // Sample `index` of the shown clip to SampleSelected; out of range does nothing.
    void SelectSample(int index);

    void OnDataChanged() override;

private:
    std::shared_ptr<const AutoClip> clip_;
    std::vector<platform::Ref<AutoSampleBarItemView>> bars_;
};
