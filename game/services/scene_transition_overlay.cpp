/*
 * Between Begin and Finish, copies the load's progress into the fill bar and percent text every
 * frame; Finish shows 100% before hiding the panel, and does nothing when no transition is
 * showing.
 */
#include "game/services/scene_transition_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>

void SceneTransitionOverlay::Begin(const platform::AsyncOperation& operation) {
    operation_ = operation;
    showing_ = true;
    if (Panel) Panel->SetActive(true);
    Show(operation.progress());
}

void SceneTransitionOverlay::Finish() {
    if (!showing_) return;
    Show(1.0f);
    showing_ = false;
    if (Panel) Panel->SetActive(false);
}

void SceneTransitionOverlay::Update() {
    if (showing_) Show(operation_.progress());
}

void SceneTransitionOverlay::Show(float progress) {
    shown_ = std::clamp(progress, 0.0f, 1.0f);
    if (Fill) Fill->setFillAmount(shown_);
    // Rounded down, so 0.999 reads 99% and 100% appears only at full progress.
    if (Percent) Percent->setText(std::to_string(static_cast<int>(std::floor(shown_ * 100.0f))) + "%");
}
