/*
 * Staggers the entrance of list items. OnShown hides the item and sets a countdown, OnTick runs it
 * down, and FlyIn then starts a tween whose callbacks make the content visible and finally put it
 * back under the item. The step time is kept between these calls, so a flight lasts as long as the
 * last animated OnShown worked out.
 */
#include "game/ui/unit_item_view_base.h"

#include "game/framework/game_object_util.h"
#include "game/ui/global_overlay.h"
#include "game/ui/ui_list_view_base.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

void UnitItemViewBase::Awake() {
    ListItemView::Awake();
    if (!Content) Content = &gameObject();
}

void UnitItemViewBase::OnShown(bool animate) {
    ListItemView::OnShown(animate);
    delay_ = -1.0f;
    if (!animate) return;
    const platform::Ref<UIListViewBase> list = gameObject().GetComponentInParent<UIListViewBase>(true);
    const int count = list ? list->get_Count() : 1;
    const int index = Index;
    // With the defaults 0.8 and 0.3 and ten items, index 0 gets 0.8 * 0.97 = 0.776 s and index 9
    // gets 0.8 * 0.7 = 0.56 s. The last item then waits 9 * 0.56 = 5.04 s plus the lead frames.
    stepDuration_ = BaseStep * (1.0f - ShrinkFactor * static_cast<float>(index + 1) / static_cast<float>(count));
    delay_ = kLeadFrames * platform::Time::deltaTime() + stepDuration_ * static_cast<float>(index);
    if (CanvasGroup()) CanvasGroup()->alpha = 0.0f;
    if (Content) GameObjectUtil::SetActiveIfChanged(*Content, false);
}

void UnitItemViewBase::OnTick() {
    ListItemView::OnTick();
    if (delay_ < 0.0f) return;
    delay_ -= platform::Time::deltaTime();
    // The countdown stays negative after this frame, so the check above stops later ticks from
    // starting a second flight.
    if (delay_ >= 0.0f) return;
    if (CanvasGroup()) CanvasGroup()->alpha = 1.0f;
    FlyIn();
}

void UnitItemViewBase::FlyIn() {
    if (!Content) return;
    const int halfScreen = platform::Screen::width() / 2;
    const float itemWidth = RectTransform() ? RectTransform()->rect().width : 0.0f;
    platform::Transform& content = Content->transform();
    content.setLocalScale({kFlyInScale, kFlyInScale, kFlyInScale});
    // Read before the content changes parent and starts to move, because this is where the flight
    // must end.
    const platform::Vector3 target = content.position();
    // The item's own object stays where it is; a content object flies above every panel.
    const platform::Ref<GlobalOverlay> overlay = &content != &transform() ? GlobalOverlay::get_Instance() : nullptr;
    if (overlay) content.SetParent(&overlay->get_PanelRoot(), true);
    const platform::Ref<UnitItemViewBase> self(this);
    platform::Tween::Move(content, {static_cast<float>(halfScreen) - itemWidth, kStartHeight, 0.0f}, target,
                          stepDuration_, [self] {
                              if (self) self->OnFlyInUpdate();
                          })
        .setOnComplete([self] {
            if (self) self->OnFlyInComplete();
        });
}

// OnShown left the content hidden, and the first tween step shows it, so it is not seen resting at
// its target before the flight.
void UnitItemViewBase::OnFlyInUpdate() {
    if (Content && !Content->activeInHierarchy()) Content->SetActive(true);
}

void UnitItemViewBase::OnFlyInComplete() {
    if (!Content) return;
    platform::Transform& content = Content->transform();
    if (&content != &transform()) content.SetParent(&transform(), true);
    platform::Tween::Scale(content, {1.0f, 1.0f, 1.0f}, kSettleSeconds).setEase(kSettleEase);
}
