/*
 * Fades a notice panel out each time a show event is accepted. The component listens to the
 * message hub only while active, and finds the panel and its graphic on activation. A counter
 * limits how many shows are accepted; cancels lower it, and a finished flash clears it.
 */
#include "game/ui/flash_indicator.h"

#include <algorithm>

#include "game/framework/message_hub.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"
#include "platform/tween/tween.h"

void FlashIndicator::OnActivated() {
    BaseBehaviour::OnActivated();
    MessageHub::AddListener<>(kShowEvent, {this, &FlashIndicator::OnShow});
    MessageHub::AddListener<>(kCancelEvent, {this, &FlashIndicator::OnCancel});
    const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance();
    platform::GameObject* const panel = stack ? stack->FindPanel(kPanelName) : nullptr;
    panel_ = panel;
    if (!panel) return;
    // Inactive children are searched too, so a graphic that is switched off is still found.
    graphic_ = panel->GetComponentInChildren<platform::Graphic>(true);
    panel->SetActive(false);
}

void FlashIndicator::OnDeactivated() {
    MessageHub::RemoveListener<>(kShowEvent, {this, &FlashIndicator::OnShow});
    MessageHub::RemoveListener<>(kCancelEvent, {this, &FlashIndicator::OnCancel});
    BaseBehaviour::OnDeactivated();
}

void FlashIndicator::OnShow() {
    // Two accepted shows fill the limit and a third is dropped. After a cancel the count is 1, and
    // one more show gets through.
    if (count_ >= kMaxPending) return;
    ++count_;
    Flash();
}

// Only frees a place in the count; a fade already running goes on. Extra cancels stop at 0.
void FlashIndicator::OnCancel() { count_ = std::max(count_ - 1, 0); }

void FlashIndicator::Flash() {
    if (const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance()) {
        stack->ShowKeepingOthers(kPanelName, nullptr);
    }
    if (!graphic_) return;
    // The fade changes only alpha, so the full colour is kept and put back once the panel is
    // hidden. Otherwise the next flash would start from a transparent graphic.
    const platform::Color remembered = graphic_->color();
    const platform::Ref<platform::Graphic> graphic = graphic_;
    const platform::Ref<FlashIndicator> self(this);
    platform::Tween::Value(*this, 1.0f, 0.0f, kFlashSeconds)
        .setEase(kFlashEase)
        .setOnUpdate([graphic, remembered](float alpha) {
            if (graphic) graphic->setColor(platform::Color(remembered.r, remembered.g, remembered.b, alpha));
        })
        .setOnComplete([self, graphic, remembered] {
            if (!self) return;
            if (const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance()) stack->Hide(kPanelName);
            if (graphic) graphic->setColor(remembered);
            self->count_ = 0;
        });
}
