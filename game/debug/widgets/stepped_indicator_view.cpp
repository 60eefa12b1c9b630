/*
 * Compares the requested step with the stored one; only a rise to 2 or more changes the sprite.
 */
#include "game/debug/widgets/stepped_indicator_view.h"

#include "game/debug/widgets/widget_names.h"
#include "game/framework/debug_log.h"

void SteppedIndicatorView::Start() {
    if (!StepAnimator) StepAnimator = GetComponent<platform::Animator>();
}

void SteppedIndicatorView::SetStep(int step) {
    if (step == step_) return;
    if (step < step_) {
        // The old step decides: 2 to 1 fires the trigger, 1 to 0 does not.
        if (step_ >= 2 && StepAnimator) StepAnimator->SetTrigger(widget_names::kStepDownTrigger);
    } else if (step >= 2) {
        // The data must give sprites once a step of 2 or more is set.
        if (StepSprites.empty()) {
            // Returning here keeps the old step, so the same step can be set again later.
            DebugLog::LogError(widget_names::kNoStepSprites, step);
            return;
        }
        // Steps past the list use sprite 0.
        const std::size_t index =
            static_cast<std::size_t>(step) < StepSprites.size() ? static_cast<std::size_t>(step) : 0;
        if (Target) Target->setSprite(StepSprites[index]);
        if (StepAnimator) StepAnimator->SetTrigger(widget_names::kStepUpTrigger);
    }
    step_ = step;
}
