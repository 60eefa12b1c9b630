#pragma once
// One auto-play clip: its index, a gauge of how far its replay got and a bar per sample on its time
// line. The bars are made once from the bar template and reused.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/battle/auto_clip.h"
#include "game/battle/auto_sample_bar_item_view.h"
#include "game/framework/base_behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class AutoClipItemView : public BaseBehaviour {
public:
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

private:
    std::shared_ptr<const AutoClip> clip_;
    std::vector<platform::Ref<AutoSampleBarItemView>> bars_;
};
