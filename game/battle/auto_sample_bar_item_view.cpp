#include "game/battle/auto_sample_bar_item_view.h"

void AutoSampleBarItemView::SetSample(const AutoSample& sample, int64_t lastFrame) {
    if (Bar) Bar->setColor(sample.CardId == -1 ? NoCardColor : CardColor);
    if (!Rect) return;
    // A clip of one frame (or none) has nothing to divide by: its bars start and end at 0.
    const float n = static_cast<float>(lastFrame);
    const auto at = [n](int64_t frame) { return n > 0.0f ? static_cast<float>(frame) / n : 0.0f; };
    Rect->setAnchorMin({at(sample.StartFrame), 0.0f});
    Rect->setAnchorMax({at(sample.LastFrame()), 1.0f});
    Rect->setSizeDelta({0.0f, 0.0f});
    Rect->setAnchoredPosition({0.0f, 0.0f});
}
