/*
 * Draws a clip as a row of pooled bars, one per sample. OnDataChanged unpacks the list entry and
 * hands it to SetClip, which grows the pool when needed, then shows, fills or hides each bar. A
 * click comes back through SelectSample, which looks the index up in the clip shown at that
 * moment.
 */
#include "game/battle/auto_clip_item_view.h"

#include <string>
#include <utility>

#include "game/battle/auto_clip_entry.h"
#include "platform/ui/button.h"

void AutoClipItemView::SetClip(std::shared_ptr<const AutoClip> clip, int index) {
    clip_ = std::move(clip);
    if (IndexText && index >= 0) IndexText->setText(std::to_string(index));
    const std::size_t count = clip_ ? clip_->Samples.size() : 0;
    // The pool only grows: after five samples, a clip with three hides bars 3 and 4 and keeps them
    // for later. A failed copy has to leave the loop, since the count would never be reached.
    while (bars_.size() < count && BarTemplate) {
        platform::Transform* parent = BarParent ? &BarParent->transform() : nullptr;
        platform::Ref<AutoSampleBarItemView> bar = platform::Object::Instantiate(BarTemplate, parent);
        if (!bar) break;
        // Copies keep the template's colours; their parts are their own object's.
        bar->NoCardColor = BarTemplate->NoCardColor;
        bar->CardColor = BarTemplate->CardColor;
        if (!bar->Bar) bar->Bar = bar->gameObject().GetComponent<platform::Graphic>();
        if (!bar->Rect) bar->Rect = bar->gameObject().GetComponent<platform::RectTransform>();
        if (!bar->Button) bar->Button = bar->gameObject().GetComponent<platform::Button>();
        if (bar->Button) {
            // Bars are never removed or reordered, so the index captured here stays right for the
            // bar's whole life.
            const int index = static_cast<int>(bars_.size());
            bar->Button->AddListener([self = platform::Ref<AutoClipItemView>(this), index] {
                if (self) self->SelectSample(index);
            });
        }
        bars_.push_back(std::move(bar));
    }
    // Zero stands in when there are no samples, in place of the clip's -1.
    const int64_t last = clip_ && clip_->HasSamples() ? clip_->LastFrame() : 0;
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        if (!bars_[i]) continue;
        const bool used = i < count;
        bars_[i]->gameObject().SetActive(used);
        if (used) bars_[i]->SetSample(clip_->Samples[i], last);
    }
}

void AutoClipItemView::SetProgress(float progress) {
    if (Gauge) Gauge->setFillAmount(progress);
}

void AutoClipItemView::SelectSample(int index) {
    if (!clip_ || index < 0 || static_cast<std::size_t>(index) >= clip_->Samples.size()) return;
    // The pointer leads into the clip's own sample vector, so it holds only while the clip lives
    // and that vector is unchanged.
    if (SampleSelected) SampleSelected(&clip_->Samples[static_cast<std::size_t>(index)]);
}

// Data that is no clip entry hides the bars but leaves the old index text standing.
void AutoClipItemView::OnDataChanged() {
    ListItemView::OnDataChanged();
    const platform::Ref<AutoClipEntry> entry = Data() ? Data().as<AutoClipEntry>() : nullptr;
    if (entry)
        SetClip(entry->Clip, entry->Index);
    else
        SetClip(nullptr, -1);
}
