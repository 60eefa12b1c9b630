/*
 * Shows two numbers of a shared controller as text and switches the view's object and parts on and
 * off, at once or through a callback made by FillLater.
 */
#include "game/battle/auto_play_status_view.h"

#include <string>
#include <utility>

#include "game/battle/fighter_auto_controller.h"

void AutoPlayStatusView::Fill(std::shared_ptr<const FighterAutoController> controller) {
    controller_ = std::move(controller);
    // Without a controller both texts are emptied, yet the view is still shown below.
    if (FighterIdText)
        FighterIdText->setText(controller_ ? std::to_string(controller_->get_FighterId()) : "");
    if (ClipCountText) ClipCountText->setText(controller_ ? std::to_string(controller_->Clips.size()) : "");
    gameObject().SetActive(true);
    if (Detail) Detail->SetActive(true);
}

std::function<void()> AutoPlayStatusView::FillLater(platform::Ref<AutoPlayStatusView> view,
                                                    std::shared_ptr<const FighterAutoController> controller) {
    // The closure holds its own reference, so the controller lives at least as long as the
    // callback.
    return [view = std::move(view), controller = std::move(controller)] {
        if (view) view->Fill(controller);
    };
}

void AutoPlayStatusView::Close() {
    if (Detail) Detail->SetActive(false);
    // Fill does not turn the gauge back on.
    if (Gauge) Gauge->gameObject().SetActive(false);
    gameObject().SetActive(false);
}
