/*
 * Shows a value as a share of a maximum on a fill image, two preview fills and optional texts.
 * SetValue updates them all, and SetMaxValue runs it again so that everything follows the new
 * maximum. SetPreview moves only the previews, until the next SetValue puts them back on the
 * value.
 */
#include "game/ui/gauge_bar.h"

#include <algorithm>
#include <string>

#include "game/ui/ui_names.h"
#include "platform/core/invariant_number.h"
#include "platform/tween/tween.h"

namespace {
constexpr int kFillEase = 15;
}  // namespace

void GaugeBar::SetValue(const float value) {
    value_ = value;
    // 50 of 200 gives 0.25. The fraction is not clamped here, unlike in SetPreview.
    const float fraction = value / maxValue_;
    if (Fill) {
        // The instant path sets the fill at once and does not call OnFillComplete.
        if (Instant) {
            Fill->setFillAmount(fraction);
        } else {
            const platform::Ref<platform::Image> fill = Fill;
            // The running tween is cancelled first so that two do not drive the same fill; the new
            // one starts from the amount now shown.
            platform::Tween::Cancel(fill->gameObject());
            platform::Tween::Value(fill->gameObject(), fill->fillAmount(), fraction, TweenTime)
                .setEase(kFillEase)
                .setOnUpdate([fill](const float amount) {
                    if (fill) fill->setFillAmount(amount);
                })
                .setOnComplete([self = platform::Ref<GaugeBar>(this)] {
                    if (self && self->OnFillComplete) self->OnFillComplete();
                });
        }
    }
    for (const auto& preview : {PreviewFill, PreviewFill2}) {
        if (preview) preview->setFillAmount(fraction);
    }
    using platform::invariant::ToString;
    if (ValueText) {
        // For 50 of 200 the text holds 25 and the percent suffix, or 50 alone when MaxText shows
        // the maximum, or else both numbers.
        if (ShowPercent) {
            ValueText->setText(ToString(value_ / maxValue_ * 100.0f) + UiNames::kGaugePercentSuffix);
        } else if (MaxText) {
            ValueText->setText(ToString(value_));
        } else {
            ValueText->setText(ToString(value_) + UiNames::kGaugeOfSeparator + ToString(maxValue_));
        }
    }
    if (MaxText) MaxText->setText(ToString(maxValue_));
    if (NumberText) NumberText->SetValue(value_);
}

void GaugeBar::SetMaxValue(const float maximum) {
    maxValue_ = maximum == 0.0f ? 1.0f : maximum;
    SetValue(value_);
}

void GaugeBar::SetPreview(const float delta) {
    // With 80 of 100, a delta of 30 would give 1.1 and is capped at 1.
    const float fraction = std::min((value_ + delta) / maxValue_, 1.0f);
    for (const auto& preview : {PreviewFill, PreviewFill2}) {
        if (preview) preview->setFillAmount(fraction);
    }
}
