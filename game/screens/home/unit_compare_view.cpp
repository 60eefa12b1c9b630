/*
 * Drives the versus cover by handing the fighters to the panel on the same object and starting its
 * fades. Awake finds the panel, Start binds the model to it, Show fills and opens it, and Close
 * starts the fade whose end runs the callback that Show stored. Without a panel or without both
 * fighters, Show calls back at once instead.
 */
#include "game/screens/home/unit_compare_view.h"

#include <utility>

#include "game/data/owned_unit_model.h"
#include "game/framework/message_hub.h"
#include "game/screens/home/versus_names.h"
#include "game/screens/home/versus_panel.h"
#include "game/ui/unit_detail_view.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

void UnitCompareView::Awake() {
    ViewController::Awake();
    Initialize();
}

// Can run again without harm: an existing model, or a panel set beforehand, is kept. It has to run
// before Start, which passes the model on.
void UnitCompareView::Initialize() {
    if (!model_) model_ = std::make_unique<platform::Object>();
    if (!panel_) panel_ = gameObject().GetComponent<VersusPanel>();
}

void UnitCompareView::Start() {
    ViewController::Start();
    if (panel_) panel_->Bind(platform::Ref<platform::Object>(model_.get()));
}

void UnitCompareView::Show(std::shared_ptr<OwnedUnitModel> first, std::shared_ptr<OwnedUnitModel> second,
                           bool showTip, Callback onDone) {
    MessageHub::Broadcast<int>(VersusNames::kBackdropEvent, VersusNames::kVersusBackdrop);
    VersusPanel* panel = panel_ ? panel_.get() : gameObject().GetComponent<VersusPanel>().get();
    if (!panel) {
        if (onDone) onDone();
        return;
    }
    // Worked out before the moves below, which can empty both pointers. One fighter alone gives
    // false, so both views are then hidden.
    const bool both = first && second;
    panel->ShowRandomText(showTip);
    if (panel->LeftView) panel->LeftView->SetUnit(std::move(first));
    if (panel->RightView) panel->RightView->SetUnit(std::move(second));
    panel->SetViewsVisible(both);
    if (both) {
        panel->CopyPortraits(panel->LeftView ? panel->LeftView->PortraitImage.get() : nullptr,
                             panel->RightView ? panel->RightView->PortraitImage.get() : nullptr);
    }
    panel->RestartSequence();
    if (both) {
        panel->set_OnClosed(std::move(onDone));
        panel->PlayFade(true);
        return;
    }
    // No fade runs in this case, so the alpha is set directly; an earlier closing fade may have
    // left it at 0.
    if (panel->Group) panel->Group->alpha = 1.0f;
    if (onDone) onDone();
}

void UnitCompareView::Close() {
    VersusPanel* panel = panel_ ? panel_.get() : gameObject().GetComponent<VersusPanel>().get();
    if (panel) panel->PlayFade(false);
}
