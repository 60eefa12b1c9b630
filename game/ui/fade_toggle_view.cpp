/*
 * Switches the parts of an overlay on and off and fades it as a whole. Bind creates the stored
 * seen flag that decides whether the second part appears: ShowWithSkip reads and sets it, while
 * ShowItemsStage only reads it. The parts are optional, and a missing one is passed over.
 */
#include "game/ui/fade_toggle_view.h"

#include "game/framework/game_object_util.h"
#include "platform/ui/text.h"
#include "platform/tween/tween.h"

void FadeToggleView::Bind(std::shared_ptr<ScreenModel> model) {
    seenFlag_.emplace(kSeenKey, false);
    BoundView::Bind(std::move(model));
}

void FadeToggleView::Fade(bool fadeIn, std::function<void()> onComplete) {
    // Without a canvas group nothing is faded and onComplete is not called.
    if (!canvasGroup) return;
    // Jumps to the starting alpha first, so a fade in runs from 0 to 1 whatever the alpha was
    // before.
    canvasGroup->alpha = fadeIn ? 0.0f : 1.0f;
    canvasGroup->TweenAlpha(fadeIn ? 1.0f : 0.0f, fadeDuration).setOnComplete(std::move(onComplete));
}

void FadeToggleView::HideAll() {
    if (mainObject) GameObjectUtil::SetActiveIfChanged(*mainObject, false);
    if (secondObject) secondObject->gameObject().SetActive(false);
    if (thirdObject) GameObjectUtil::SetActiveIfChanged(thirdObject->gameObject(), false);
    if (ListPanel) GameObjectUtil::SetActiveIfChanged(ListPanel->gameObject(), false);
    HideDetail();
    HideExtra();
}

void FadeToggleView::HideExtra() {
    if (messagePanel) GameObjectUtil::SetActiveIfChanged(messagePanel->gameObject(), false);
}

void FadeToggleView::ShowWithSkip() {
    if (mainObject) mainObject->SetActive(true);
    if (messagePanel && messagePanel->innerObject) messagePanel->innerObject->SetActive(false);
    if (secondObject) secondObject->gameObject().SetActive(true);
    // The very first showing on this device skips the second part.
    if (seenFlag_ && !seenFlag_->get_Value()) {
        seenFlag_->set_Value(true);
        if (secondObject) secondObject->gameObject().SetActive(false);
    }
}

void FadeToggleView::ShowMessage(const std::string& text) {
    if (mainObject) mainObject->SetActive(true);
    if (messagePanel) {
        messagePanel->gameObject().SetActive(true);
        messagePanel->ShowText(text);
    }
    if (DetailPanel) {
        DetailPanel->gameObject().SetActive(true);
        DetailPanel->ShowText(text);
    }
}

void FadeToggleView::ShowItemsStage() {
    if (mainObject) mainObject->SetActive(true);
    if (DetailPanel && DetailPanel->CounterText) DetailPanel->CounterText->gameObject().SetActive(false);
    // Hidden while the flag is missing or false. A ShowWithSkip after Bind has already set it, so
    // a later call here shows the part even in the first showing.
    if (secondObject) secondObject->gameObject().SetActive(seenFlag_ && seenFlag_->get_Value());
}

void FadeToggleView::HideDetail() {
    if (DetailPanel) GameObjectUtil::SetActiveIfChanged(DetailPanel->gameObject(), false);
}
