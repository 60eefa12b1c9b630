/*
 * Shows loading progress as a bar and a percentage, and switches the overlay panel by state.
 */
#include "game/ui/loading_progress_view.h"

#include "game/data/typed_object_registry.h"
#include "game/framework/debug_log.h"
#include "game/framework/service_locator.h"
#include "game/ui/view_part_texts.h"
#include "platform/core/text_format.h"

void LoadingProgressView::Reset() {
    if (Bar.Fill) Bar.Fill->setFillAmount(0.0f);
    if (Bar.Percent) Bar.Percent->setText(ViewPartTexts::kResetPercent);
}

void LoadingProgressView::SetMessage(const std::optional<std::string>& text) {
    if (text && Status) Status->setText(*text);
}

void LoadingProgressView::SetProgress(int total, int remaining) {
    // Checked before the total, so a missing bar is logged on every call.
    if (!Bar.Fill) {
        DebugLog::Log(ViewPartTexts::kNoFillBar);
        return;
    }
    if (total < 1) return;
    // The casts avoid integer division. With total 8 and remaining 2 the fill is 0.75 and the
    // label shows 75; fractions are cut, so 1 left of 3 shows 66.
    Bar.Fill->setFillAmount(1.0f - static_cast<float>(remaining) / static_cast<float>(total));
    // From what the bar stores, which clamps an overshoot.
    const int percent = static_cast<int>(Bar.Fill->fillAmount() * 100.0f);
    if (Bar.Percent) Bar.Percent->setText(platform::Format(ViewPartTexts::kPercentFormat, {percent}));
}

void LoadingProgressView::Awake() {
    TrackedView::Awake();
    if (TypedObjectRegistry* registry = ServiceLocator::Find<TypedObjectRegistry>())
        registry->RegisterLoadingOverlay(*this);
}

void LoadingProgressView::SetState(int state) {
    // Stored before the panel check, so get_State is right even without a panel.
    state_ = state;
    if (!Panel) return;
    if (state == kTransition) Panel->SetActive(true);
    if (state == kIdle) Panel->SetActive(false);
}
