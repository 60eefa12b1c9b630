#include "game/ui/loading_screen_controller.h"

#include "platform/core/game_object.h"

void LoadingScreenController::Awake() {
    ViewController::Awake();
    view_ = gameObject().GetComponent<LoadingProgressView>();
    // The hook the panel view also runs when the view stack brings the panels up.
    OnRefresh();
    gameObject().SetActive(false);
}

void LoadingScreenController::Start() {
    ViewController::Start();
    if (view_) view_->Reset();
}
