/*
 * Turns a clip's sample count, read once when the source is set, into a fraction: 4 samples give
 * 0.25.
 */
#include "game/battle/auto_play_gauge_view.h"

#include <utility>

#include "game/battle/auto_clip.h"

void AutoPlayGaugeView::SetSource(std::shared_ptr<const AutoClip> source) {
    source_ = std::move(source);
    const std::size_t count = source_ ? source_->Samples.size() : 0;
    stepFraction_ = count == 0 ? 1.0f : 1.0f / static_cast<float>(count);
}
